#include "RegionalSettings.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace {

// Drops the zone tokens (runs of 't') outside quoted literals, with the blanks before them.
QString WithoutTimeZone(const QString& format)
{
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't') {
            while (i + 1 < format.size() && format[i + 1] == u't')
                ++i;
            while (result.endsWith(u' '))
                result.chop(1);
            continue;
        }
        result += c;
    }
    return result.trimmed();
}

}  // namespace

std::string DecimalSeparator()
{
    return QLocale::system().decimalPoint().toLocal8Bit().toStdString();
}

std::string FormatShortDate(const QDate& date)
{
    const QLocale locale = QLocale::system();
    return locale.toString(date, locale.dateFormat(QLocale::ShortFormat)).toLocal8Bit().toStdString();
}

QString LongTimeFormat()
{
    return WithoutTimeZone(QLocale::system().timeFormat(QLocale::LongFormat));
}

std::string FormatLongTime(const QTime& time)
{
    return QLocale::system().toString(time, LongTimeFormat()).toLocal8Bit().toStdString();
}
