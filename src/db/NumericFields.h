#pragma once
// Fields of numbers with decimals. Read as an integer they round to the nearest whole
// number, halves to the even one; a result outside the 32-bit range fails with
// "'%s' is not a valid integer value". A null reads as the empty text, as 0 and as null.

#include "Field.h"

// Fixed-point numbers of up to four decimals, held exactly as currency.
class TIBBCDField : public TField {
public:
    explicit TIBBCDField(TComponent* owner) : TField(owner, TFieldType::ftBCD) {}
    int Precision() const noexcept { return precision_; }
    void SetPrecision(int precision) noexcept { precision_ = precision; }
    std::string AsString() const override;
    std::int32_t AsInteger() const override;
    TypedValue AsValue() const override;

private:
    int precision_ = 0;
};

// FLOAT, DOUBLE PRECISION and fixed-point numbers of more than four decimals.
class TFloatField : public TField {
public:
    explicit TFloatField(TComponent* owner) : TField(owner, TFieldType::ftFloat) {}
    std::string AsString() const override;
    std::int32_t AsInteger() const override;
    TypedValue AsValue() const override;
};
