#pragma once
// The user's regional settings, from QLocale::system() (which follows LC_ALL, LC_NUMERIC,
// LC_TIME and LANG): the decimal separator, the short date format and the long time format.
// Texts come back as bytes in the locale's encoding.

#include <QString>

#include <string>

class QDate;
class QTime;

std::string DecimalSeparator();
std::string FormatShortDate(const QDate& date);
std::string FormatLongTime(const QTime& time);

// The locale's long time format without its time zone part: a time of day read from the
// database belongs to no zone, so "h:mm:ss AP t" becomes "h:mm:ss AP".
QString LongTimeFormat();
