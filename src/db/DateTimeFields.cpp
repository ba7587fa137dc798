#include "DateTimeFields.h"

#include "RegionalSettings.h"

#include <QDate>
#include <QTime>

namespace {

QDate DateOf(const CalendarFields& fields)
{
    return QDate(fields.year, fields.month, fields.day);
}

QTime TimeOf(const CalendarFields& fields)
{
    return QTime(fields.hour, fields.minute, fields.second);
}

}  // namespace

std::string TDateTimeField::AsString() const
{
    const TypedValue value = StoredDateTime();
    if (value.IsNull())
        return {};
    const CalendarFields fields = DecodeDateTime(value.AsDateTime());
    std::string text = FormatShortDate(DateOf(fields));
    if (fields.hour != 0 || fields.minute != 0 || fields.second != 0)
        text += " " + FormatLongTime(TimeOf(fields));
    return text;
}

TypedValue TDateTimeField::AsValue() const
{
    const TypedValue value = StoredDateTime();
    return value.IsNull() ? value : TypedValue(EncodeDateTime(DecodeDateTime(value.AsDateTime())));
}

std::string TDateField::AsString() const
{
    const TypedValue value = StoredDateTime();
    return value.IsNull() ? std::string() : FormatShortDate(DateOf(DecodeDateTime(value.AsDateTime())));
}

TypedValue TDateField::AsValue() const
{
    const TypedValue value = StoredDateTime();
    return value.IsNull() ? value : TypedValue(DatePart(value.AsDateTime()));
}

std::string TTimeField::AsString() const
{
    const TypedValue value = StoredDateTime();
    return value.IsNull() ? std::string() : FormatLongTime(TimeOf(DecodeDateTime(value.AsDateTime())));
}

TypedValue TTimeField::AsValue() const
{
    const TypedValue value = StoredDateTime();
    return value.IsNull() ? value : TypedValue(TimePart(value.AsDateTime()));
}
