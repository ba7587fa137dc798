/*
 * Asks the default locale anew on every call, so a change of default shows at once. The time
 * formats are derived in steps: the locale's long format loses its zone letter, and that result
 * then loses its seconds. Formats stay QString because they go back into QLocale, while finished
 * texts leave as local 8-bit bytes.
 */
#include "RegionalSettings.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace {

// Drops the runs of one pattern letter outside quoted literals, each with the characters
// before it that go with it.
QString WithoutPatternLetter(const QString& format, QChar letter, bool (*goesWith)(QChar))
{
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // A doubled quote flips the flag twice, so it leaves the state as it was.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == letter) {
            while (i + 1 < format.size() && format[i + 1] == letter)
                ++i;
            // For "h:mm:ss AP" and the letter s, the result is "h:mm:" here; the colon goes, and "
            // AP" follows to give "h:mm AP".
            while (!result.isEmpty() && goesWith(result.back()))
                result.chop(1);
            continue;
        }
        result += c;
    }
    return result.trimmed();
}

bool IsBlank(QChar c) { return c == u' '; }

// The separator before the seconds, such as ":".
bool IsSeparator(QChar c) { return !c.isLetter() && c != u'\'' && c != u' '; }

}  // namespace

std::string DecimalSeparator()
{
    return QLocale().decimalPoint().toLocal8Bit().toStdString();
}

QString ShortDateFormat()
{
    return QLocale().dateFormat(QLocale::ShortFormat);
}

std::string FormatShortDate(const QDate& date)
{
    return QLocale().toString(date, ShortDateFormat()).toLocal8Bit().toStdString();
}

QString LongTimeFormat()
{
    return WithoutPatternLetter(QLocale().timeFormat(QLocale::LongFormat), u't', IsBlank);
}

QString LongTimeFormatWithoutSeconds()
{
    return WithoutPatternLetter(LongTimeFormat(), u's', IsSeparator);
}

std::string FormatLongTime(const QTime& time)
{
    return QLocale().toString(time, LongTimeFormat()).toLocal8Bit().toStdString();
}
