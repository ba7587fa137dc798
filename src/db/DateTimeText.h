#pragma once
// Date-times as text in the regional formats (RegionalSettings.h): the short date format,
// then a blank and the long time format. Read back, a text may hold the date and the time,
// the date alone (at 00:00:00) or the time alone (on day 0); the time may leave out its
// seconds, and a year written with two digits is the one nearest to the current year.

#include "DateTime.h"

#include <optional>
#include <string>

// The short date; when the time of day is not 00:00:00, a blank and the long time.
std::string DateTimeToText(DateTime value);
// The short date alone, and the long time alone.
std::string DateToText(DateTime value);
std::string TimeToText(DateTime value);

std::optional<DateTime> TryTextToDateTime(const std::string& text);
// Fails with EConvertError "'%s' is not a valid date and time".
DateTime TextToDateTime(const std::string& text);

// The year that a two-digit year (0 to 99) stands for: of the years ending in those
// digits, the one from 50 years before the current year to 49 after it.
int YearOfTwoDigits(int twoDigits, int currentYear);
