/*
 * Translates field and parameter types to and from their texts by searching two constant tables.
 * Going from type to text always gives an answer, with the unknown type's row as fallback. Going
 * from text to type gives an empty result for an unlisted spelling, which TParams::ReadFromJson
 * relies on to reject bad definitions.
 */
#include "FieldType.h"

#include <array>
#include <utility>

namespace {

// The two spellings are stored separately because neither follows from the other: ftSmallint is
// "SmallInt" in messages but "ftSmallint" in a definition. The views point at string literals, so
// results stay valid for the whole run.
struct FieldTypeNames {
    TFieldType type;
    std::string_view name;
    std::string_view identifier;
};

// The ftUnknown row must stay first, because NamesOf falls back on the front entry. The array
// takes its size from the rows, so an enumerator left out still compiles and is then reported as
// "Unknown".
constexpr std::array kFieldTypes{
    FieldTypeNames{TFieldType::ftUnknown, "Unknown", "ftUnknown"},
    FieldTypeNames{TFieldType::ftString, "String", "ftString"},
    FieldTypeNames{TFieldType::ftSmallint, "SmallInt", "ftSmallint"},
    FieldTypeNames{TFieldType::ftInteger, "Integer", "ftInteger"},
    FieldTypeNames{TFieldType::ftWord, "Word", "ftWord"},
    FieldTypeNames{TFieldType::ftBoolean, "Boolean", "ftBoolean"},
    FieldTypeNames{TFieldType::ftFloat, "Float", "ftFloat"},
    FieldTypeNames{TFieldType::ftCurrency, "Currency", "ftCurrency"},
    FieldTypeNames{TFieldType::ftBCD, "BCD", "ftBCD"},
    FieldTypeNames{TFieldType::ftDate, "Date", "ftDate"},
    FieldTypeNames{TFieldType::ftTime, "Time", "ftTime"},
    FieldTypeNames{TFieldType::ftDateTime, "DateTime", "ftDateTime"},
    FieldTypeNames{TFieldType::ftBytes, "Bytes", "ftBytes"},
    FieldTypeNames{TFieldType::ftBlob, "Blob", "ftBlob"},
    FieldTypeNames{TFieldType::ftMemo, "Memo", "ftMemo"},
    FieldTypeNames{TFieldType::ftFixedChar, "FixedChar", "ftFixedChar"},
    FieldTypeNames{TFieldType::ftLargeint, "LargeInt", "ftLargeint"},
};

constexpr std::array kParamTypes{
    std::pair{TParamType::ptUnknown, std::string_view("ptUnknown")},
    std::pair{TParamType::ptInput, std::string_view("ptInput")},
    std::pair{TParamType::ptOutput, std::string_view("ptOutput")},
    std::pair{TParamType::ptInputOutput, std::string_view("ptInputOutput")},
    std::pair{TParamType::ptResult, std::string_view("ptResult")},
};

const FieldTypeNames& NamesOf(TFieldType type) noexcept
{
    for (const auto& entry : kFieldTypes)
        if (entry.type == type)
            return entry;
    return kFieldTypes.front();
}

}  // namespace

std::string_view FieldTypeName(TFieldType type) noexcept
{
    return NamesOf(type).name;
}

std::string_view FieldTypeIdentifier(TFieldType type) noexcept
{
    return NamesOf(type).identifier;
}

std::optional<TFieldType> FieldTypeFromIdentifier(std::string_view identifier) noexcept
{
    // The comparison is exact, letter case included: "ftinteger" finds nothing.
    for (const auto& entry : kFieldTypes)
        if (entry.identifier == identifier)
            return entry.type;
    return std::nullopt;
}

std::optional<TParamType> ParamTypeFromIdentifier(std::string_view identifier) noexcept
{
    for (const auto& [value, name] : kParamTypes)
        if (name == identifier)
            return value;
    return std::nullopt;
}
