#pragma once
// The user's regional settings: the decimal separator, the short date format and the long
// time format of the default locale, which is the system's (QLocale::system(), following
// LC_ALL, LC_NUMERIC, LC_TIME and LANG) as long as nothing sets another; the tool sets
// none, a test sets the one it checks with QLocale::setDefault(). Texts come back as bytes
// in the locale's encoding.

#include <QString>

#include <string>

class QDate;
class QTime;

std::string DecimalSeparator();
QString ShortDateFormat();
std::string FormatShortDate(const QDate& date);
std::string FormatLongTime(const QTime& time);

// The locale's long time format without its time zone part: a time of day read from the
// database belongs to no zone, so "h:mm:ss AP t" becomes "h:mm:ss AP".
QString LongTimeFormat();
// The same without its seconds: "h:mm:ss AP" becomes "h:mm AP".
QString LongTimeFormatWithoutSeconds();
