/*
 * Each method takes the value from StoredDateTime, hands a null back early and otherwise converts
 * it, to text through the DateTimeText functions or to a value rounded to whole seconds.
 */
#include "DateTimeFields.h"

#include "DateTimeText.h"

std::string TDateTimeField::AsString() const
{
    const TypedValue value = StoredDateTime();
    return value.IsNull() ? std::string() : DateTimeToText(value.AsDateTime());
}

TypedValue TDateTimeField::AsValue() const
{
    const TypedValue value = StoredDateTime();
    // Decoding and encoding drops fractions of a second, so the value matches what AsString shows.
    return value.IsNull() ? value : TypedValue(EncodeDateTime(DecodeDateTime(value.AsDateTime())));
}

std::string TDateField::AsString() const
{
    const TypedValue value = StoredDateTime();
    return value.IsNull() ? std::string() : DateToText(value.AsDateTime());
}

TypedValue TDateField::AsValue() const
{
    const TypedValue value = StoredDateTime();
    return value.IsNull() ? value : TypedValue(DatePart(value.AsDateTime()));
}

std::string TTimeField::AsString() const
{
    const TypedValue value = StoredDateTime();
    return value.IsNull() ? std::string() : TimeToText(value.AsDateTime());
}

TypedValue TTimeField::AsValue() const
{
    const TypedValue value = StoredDateTime();
    return value.IsNull() ? value : TypedValue(TimePart(value.AsDateTime()));
}
