/*
 * Converts between day counts and calendar fields by way of Julian day numbers, taken relative to
 * day 0. DatePart and TimePart decode and encode again, so they round to the whole second before
 * they split.
 */
#include "DateTime.h"

#include <QDate>

#include <cmath>

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

qint64 DayZeroJulian()
{
    return QDate(1899, 12, 30).toJulianDay();
}

}  // namespace

DateTime EncodeDateTime(const CalendarFields& fields)
{
    const double day =
        static_cast<double>(QDate(fields.year, fields.month, fields.day).toJulianDay() - DayZeroJulian());
    const double time =
        static_cast<double>(fields.hour * 3600 + fields.minute * 60 + fields.second) / kSecondsPerDay;
    // Before day 0 the time is subtracted: 28 December 1899, 18:00 is -2 - 0.75 = -2.75.
    return DateTime{day < 0 ? day - time : day + time};
}

CalendarFields DecodeDateTime(DateTime value)
{
    double wholeDays = std::trunc(value.days);
    long long seconds = std::llround(std::fabs(value.days - wholeDays) * kSecondsPerDay);
    // For 1.999999 the fraction gives 86399.9 seconds, rounded to 86400; that becomes second 0 of
    // day 2.
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        wholeDays += 1;
    }
    const QDate date = QDate::fromJulianDay(DayZeroJulian() + static_cast<qint64>(wholeDays));
    const int secondOfDay = static_cast<int>(seconds);
    return CalendarFields{date.year(),         date.month(),             date.day(),
                          secondOfDay / 3600, (secondOfDay / 60) % 60, secondOfDay % 60};
}

DateTime DatePart(DateTime value)
{
    CalendarFields fields = DecodeDateTime(value);
    fields.hour = fields.minute = fields.second = 0;
    return EncodeDateTime(fields);
}

DateTime TimePart(DateTime value)
{
    const CalendarFields fields = DecodeDateTime(value);
    return EncodeDateTime(CalendarFields{1899, 12, 30, fields.hour, fields.minute, fields.second});
}
