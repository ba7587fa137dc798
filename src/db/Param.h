#pragma once
// One parameter of a statement: its name, type, direction, value and null flag.

#include "FieldType.h"
#include "NameMatch.h"
#include "TypedValue.h"

#include <string>

class TParam {
public:
    explicit TParam(std::string name, TFieldType dataType = TFieldType::ftUnknown,
                    TParamType paramType = TParamType::ptUnknown)
        : name_(std::move(name)), dataType_(dataType), paramType_(paramType)
    {
    }

    const std::string& Name() const noexcept { return name_.Text(); }
    void SetName(std::string name) { name_ = LookupName(std::move(name)); }
    // Whether the parameter bears that name (SameName), the asked name's plainness given.
    bool HasName(std::string_view name, bool plainAscii) const { return name_.Matches(name, plainAscii); }
    TFieldType DataType() const noexcept { return dataType_; }
    void SetDataType(TFieldType dataType) noexcept { dataType_ = dataType; }
    TParamType ParamType() const noexcept { return paramType_; }
    void SetParamType(TParamType paramType) noexcept { paramType_ = paramType; }
    int Size() const noexcept { return size_; }
    void SetSize(int size) noexcept { size_ = size; }
    int Precision() const noexcept { return precision_; }
    void SetPrecision(int precision) noexcept { precision_ = precision; }
    int NumericScale() const noexcept { return numericScale_; }
    void SetNumericScale(int numericScale) noexcept { numericScale_ = numericScale; }

    const TypedValue& Value() const noexcept { return value_; }
    // Takes a copy of the value and sets the null flag from it. An untyped parameter takes
    // its type from the first value other than null; a typed one keeps its type, whatever
    // the value's kind (the value is converted when it is bound).
    void SetValue(TypedValue value);
    bool IsNull() const noexcept { return nullFlag_ || value_.IsNull(); }

    // Takes over type, value (with its null flag), size, precision, numeric scale and the
    // name's spelling; the direction stays.
    void TakeOver(const TParam& old);

private:
    LookupName name_;
    TFieldType dataType_;
    TParamType paramType_;
    int size_ = 0;
    int precision_ = 0;
    int numericScale_ = 0;
    TypedValue value_;
    bool nullFlag_ = true;
};
