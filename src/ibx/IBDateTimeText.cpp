/*
 * Converts date-times to regional text and back. Writing leaves out a midnight time, and reading
 * accepts that shorter form again. Reading tries the possible shapes in a fixed order and yields
 * nothing when none fits, which TextToDateTime() turns into an error.
 */
#include "IBDateTimeText.h"

#include "Exceptions.h"
#include "RegionalSettings.h"

#include <QDateTime>
#include <QLocale>

#include <vector>

namespace {

// The short date format, and, when it writes the year with two digits, the same with four,
// so that a full year is read too.
std::vector<QString> DateFormats(const QLocale& locale)
{
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    std::vector<QString> formats{shortDate};
    // A format such as dd.MM.yy gains the second form dd.MM.yyyy. The test for "yyyy" matters
    // because that also contains "yy", and replacing within it would double the year's letters.
    if (shortDate.contains(QLatin1String("yy")) && !shortDate.contains(QLatin1String("yyyy")))
        formats.push_back(QString(shortDate).replace(QLatin1String("yy"), QLatin1String("yyyy")));
    return formats;
}

CalendarFields FieldsOf(const QDate& date, const QTime& time)
{
    return CalendarFields{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

}  // namespace

std::string DateTimeToText(DateTime value)
{
    const CalendarFields fields = DecodeDateTime(value);
    std::string text = FormatShortDate(QDate(fields.year, fields.month, fields.day));
    // A value with all three parts zero is written as the date alone, so an explicit midnight
    // cannot be told from a plain date in the text.
    if (fields.hour != 0 || fields.minute != 0 || fields.second != 0)
        text += " " + FormatLongTime(QTime(fields.hour, fields.minute, fields.second));
    return text;
}

std::optional<DateTime> TryTextToDateTime(const std::string& text)
{
    const QLocale locale = QLocale::system();
    // Blanks around the text are removed first, since the formats are matched against the whole
    // input.
    const QString input = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    const QString longTime = LongTimeFormat();
    for (const QString& dateFormat : DateFormats(locale)) {
        // For each date format the combined shape is tried before the date alone, and the regional
        // short format comes before its four-digit variant.
        const QDateTime both = locale.toDateTime(input, dateFormat + u' ' + longTime);
        if (both.isValid())
            return EncodeDateTime(FieldsOf(both.date(), both.time()));
        const QDate date = locale.toDate(input, dateFormat);
        if (date.isValid())
            return EncodeDateTime(FieldsOf(date, QTime(0, 0)));
    }
    // Reached only when no date format matched. The time is placed on 30 December 1899, which is
    // day 0 of the date-time count, so only the time of day carries meaning.
    const QTime time = locale.toTime(input, longTime);
    if (time.isValid())
        return EncodeDateTime(FieldsOf(QDate(1899, 12, 30), time));
    return std::nullopt;
}

DateTime TextToDateTime(const std::string& text)
{
    if (const auto value = TryTextToDateTime(text))
        return *value;
    throw EConvertError("'" + text + "' is not a valid date and time");
}
