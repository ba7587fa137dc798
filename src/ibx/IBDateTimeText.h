#pragma once
// Date-times as text in the regional formats: the short date format, then a blank and the
// long time format. Read back, a text may hold the date and the time, the date alone or
// the time alone (on day 0).

#include "DateTime.h"

#include <optional>
#include <string>

// The short date; when the time of day is not 00:00:00, a blank and the long time.
std::string DateTimeToText(DateTime value);
std::optional<DateTime> TryTextToDateTime(const std::string& text);
// Fails with EConvertError "'%s' is not a valid date and time".
DateTime TextToDateTime(const std::string& text);
