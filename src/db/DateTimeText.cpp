#include "DateTimeText.h"

#include "DataSetErrors.h"
#include "RegionalSettings.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <vector>

namespace {

QDate DateOf(const CalendarFields& fields) { return QDate(fields.year, fields.month, fields.day); }

QTime TimeOf(const CalendarFields& fields) { return QTime(fields.hour, fields.minute, fields.second); }

// Reads the short date format at the start of a text. The format's day, month and year
// are numbers (a month may be a name), the rest is taken literally; a year may be written
// with two digits or four, whatever the format says.
class ShortDateReader {
public:
    ShortDateReader(const QString& text, const QLocale& locale) : text_(text), locale_(locale) {}

    // The date, and how much of the text it took; empty when the text does not begin with one.
    std::optional<std::pair<QDate, qsizetype>> Read(const QString& format)
    {
        int year = -1;
        int month = -1;
        int day = -1;
        for (qsizetype i = 0; i < format.size();) {
            const QChar c = format[i];
            qsizetype run = 1;
            while (i + run < format.size() && format[i + run] == c)
                ++run;
            bool ok = true;
            if (c == u'd' && run <= 2)
                ok = Number(1, 2, day);
            else if (c == u'M' && run <= 2)
                ok = Number(1, 2, month);
            else if (c == u'M')
                ok = MonthName(run == 3 ? QLocale::ShortFormat : QLocale::LongFormat, month);
            else if (c == u'y')
                ok = Year(year);
            else if (c == u'\'')
                ok = QuotedLiteral(format, i, run);
            else if (c.isLetter())
                return std::nullopt;  // a part this reader does not know, such as a weekday
            else
                ok = Literal(QString(run, c));
            if (!ok)
                return std::nullopt;
            i += run;
        }
        const QDate date(year, month, day);
        if (year < 0 || month < 0 || day < 0 || !date.isValid())
            return std::nullopt;
        return std::make_pair(date, at_);
    }

private:
    bool Number(int fewest, int most, int& value)
    {
        qsizetype digits = 0;
        value = 0;
        while (digits < most && at_ + digits < text_.size() && text_[at_ + digits].isDigit() &&
               text_[at_ + digits].unicode() < 128) {
            value = value * 10 + text_[at_ + digits].digitValue();
            ++digits;
        }
        if (digits < fewest)
            return false;
        at_ += digits;
        return true;
    }

    bool Year(int& year)
    {
        const qsizetype start = at_;
        if (!Number(2, 4, year))
            return false;
        const qsizetype digits = at_ - start;
        if (digits == 2)
            year = YearOfTwoDigits(year, QDate::currentDate().year());
        return digits == 2 || digits == 4;
    }

    bool MonthName(QLocale::FormatType type, int& month)
    {
        // The longest name that fits, so that a short name is not taken for the start of a long one.
        qsizetype best = 0;
        for (int m = 1; m <= 12; ++m)
            for (const QString& name : {locale_.monthName(m, type), locale_.standaloneMonthName(m, type)})
                if (name.size() > best && text_.mid(at_, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                    best = name.size();
                    month = m;
                }
        at_ += best;
        return best > 0;
    }

    // A run of quote characters: each pair stands for one quote; an odd one opens a
    // literal that runs to the next single quote.
    bool QuotedLiteral(const QString& format, qsizetype start, qsizetype& run)
    {
        if (run % 2 == 0)
            return Literal(QString(run / 2, u'\''));
        if (!Literal(QString(run / 2, u'\'')))
            return false;
        QString literal;
        qsizetype i = start + run;
        while (i < format.size()) {
            if (format[i] == u'\'') {
                if (i + 1 < format.size() && format[i + 1] == u'\'') {
                    literal += u'\'';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            literal += format[i++];
        }
        run = i - start;
        return Literal(literal);
    }

    bool Literal(const QString& literal)
    {
        if (text_.mid(at_, literal.size()) != literal)
            return false;
        at_ += literal.size();
        return true;
    }

    const QString& text_;
    const QLocale& locale_;
    qsizetype at_ = 0;
};

// The long time format, and the same without its seconds.
std::vector<QString> TimeFormats()
{
    const QString longTime = LongTimeFormat();
    const QString withoutSeconds = LongTimeFormatWithoutSeconds();
    if (withoutSeconds == longTime)
        return {longTime};
    return {longTime, withoutSeconds};
}

std::optional<QTime> ReadTime(const QString& text, const QLocale& locale)
{
    for (const QString& format : TimeFormats()) {
        const QTime time = locale.toTime(text, format);
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

DateTime DateTimeOf(const QDate& date, const QTime& time)
{
    return EncodeDateTime(CalendarFields{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()});
}

}  // namespace

std::string DateTimeToText(DateTime value)
{
    const CalendarFields fields = DecodeDateTime(value);
    std::string text = FormatShortDate(DateOf(fields));
    if (fields.hour != 0 || fields.minute != 0 || fields.second != 0)
        text += " " + FormatLongTime(TimeOf(fields));
    return text;
}

std::string DateToText(DateTime value) { return FormatShortDate(DateOf(DecodeDateTime(value))); }

std::string TimeToText(DateTime value) { return FormatLongTime(TimeOf(DecodeDateTime(value))); }

std::optional<DateTime> TryTextToDateTime(const std::string& text)
{
    const QLocale locale;
    const QString input = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    if (const auto date = ShortDateReader(input, locale).Read(ShortDateFormat())) {
        const QString rest = input.mid(date->second);
        if (rest.isEmpty())
            return DateTimeOf(date->first, QTime(0, 0));
        if (!rest.front().isSpace())
            return std::nullopt;
        if (const auto time = ReadTime(rest.trimmed(), locale))
            return DateTimeOf(date->first, *time);
        return std::nullopt;
    }
    if (const auto time = ReadTime(input, locale))
        return DateTimeOf(QDate(1899, 12, 30), *time);
    return std::nullopt;
}

DateTime TextToDateTime(const std::string& text)
{
    if (const auto value = TryTextToDateTime(text))
        return *value;
    RaiseNotADateTime(text);
}

int YearOfTwoDigits(int twoDigits, int currentYear)
{
    int year = currentYear - currentYear % 100 + twoDigits;
    if (year > currentYear + 49)
        year -= 100;
    else if (year < currentYear - 50)
        year += 100;
    return year;
}
