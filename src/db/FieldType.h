#pragma once
// The data types of fields and parameters, and the direction of a parameter.

#include <optional>
#include <string_view>

enum class TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftWord,
    ftBoolean,
    ftFloat,
    ftCurrency,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftBlob,
    ftMemo,
    ftFixedChar,
    ftLargeint,
};

enum class TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

// The type's name as error messages give it: "Integer", "LargeInt", "BCD", ...
std::string_view FieldTypeName(TFieldType type) noexcept;

// The identifiers as a stored definition spells them ("ftInteger", "ptUnknown").
std::string_view FieldTypeIdentifier(TFieldType type) noexcept;
std::optional<TFieldType> FieldTypeFromIdentifier(std::string_view identifier) noexcept;
std::optional<TParamType> ParamTypeFromIdentifier(std::string_view identifier) noexcept;
