/*
 * Reads numbers with decimals, each class accepting a single stored kind or null. Texts come from
 * the NumberText functions and integers from rounding, while AsValue passes the stored value on
 * unrounded.
 */
#include "NumericFields.h"

#include "NumberText.h"
#include "Rounding.h"

std::string TIBBCDField::AsString() const
{
    const TypedValue value = StoredValue({ValueKind::Currency});
    return value.IsNull() ? std::string() : CurrencyToText(value.AsCurrency());
}

std::int32_t TIBBCDField::AsInteger() const
{
    const TypedValue value = StoredValue({ValueKind::Currency});
    // 2.5 reads as 2 and 3.5 as 4. A rounded result that does not fit arrives empty, and
    // FittingInteger raises the error.
    return value.IsNull() ? 0 : FittingInteger(RoundToInteger(value.AsCurrency()));
}

TypedValue TIBBCDField::AsValue() const
{
    return StoredValue({ValueKind::Currency});
}

std::string TFloatField::AsString() const
{
    const TypedValue value = StoredValue({ValueKind::Double});
    // The text can show less than AsValue holds: the double sum of 0.1 and 0.2 reads as "0.3".
    return value.IsNull() ? std::string() : FloatToText(value.AsDouble());
}

std::int32_t TFloatField::AsInteger() const
{
    const TypedValue value = StoredValue({ValueKind::Double});
    return value.IsNull() ? 0 : FittingInteger(RoundToInteger(value.AsDouble()));
}

TypedValue TFloatField::AsValue() const
{
    return StoredValue({ValueKind::Double});
}
