/*
 * Reads whole-number columns, with StoredValue checking the kind of value at every read. The
 * 32-bit class sends all its reads through Value, which narrows where needed, and TSmallintField
 * inherits that. The 64-bit class keeps the full value and narrows only in AsInteger.
 */
#include "IntegerFields.h"

#include "Rounding.h"

std::optional<std::int32_t> TIntegerField::Value() const
{
    const TypedValue value = StoredValue({ValueKind::Integer, ValueKind::Largeint});
    if (value.IsNull())
        return std::nullopt;
    if (value.Kind() == ValueKind::Integer)
        return value.AsInteger();
    // A count of 3000000000 exceeds 2147483647, so it raises the mismatch instead of being cut to
    // 32 bits.
    const auto narrowed = NarrowToInteger(value.AsLargeint());
    if (!narrowed)
        RaiseTypeMismatch(TFieldType::ftLargeint);
    return narrowed;
}

std::string TIntegerField::AsString() const
{
    const auto value = Value();
    return value ? std::to_string(*value) : std::string();
}

std::int32_t TIntegerField::AsInteger() const
{
    return Value().value_or(0);
}

TypedValue TIntegerField::AsValue() const
{
    const auto value = Value();
    // The result is a 32-bit value even when the attached column is a 64-bit one.
    return value ? TypedValue(*value) : TypedValue();
}

bool TIntegerField::AcceptsDataType(TFieldType columnType) const
{
    // A 64-bit column is accepted by type alone; whether its value fits shows only when Value
    // runs, first through CheckValue.
    return columnType == TFieldType::ftSmallint || columnType == TFieldType::ftInteger ||
           columnType == TFieldType::ftLargeint;
}

std::string TLargeintField::AsString() const
{
    const TypedValue value = StoredValue({ValueKind::Largeint});
    return value.IsNull() ? std::string() : std::to_string(value.AsLargeint());
}

std::int32_t TLargeintField::AsInteger() const
{
    const TypedValue value = StoredValue({ValueKind::Largeint});
    return value.IsNull() ? 0 : FittingInteger(NarrowToInteger(value.AsLargeint()));
}

TypedValue TLargeintField::AsValue() const
{
    return StoredValue({ValueKind::Largeint});
}
