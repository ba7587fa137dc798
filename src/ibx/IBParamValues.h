#pragma once
// A parameter's value taken as the type that the parameter has, when it is bound: a typed
// parameter keeps its type whatever kind of value it was given. Numbers convert among
// themselves (to an integer rounded, halves to the even one), a date-time counts as its
// number of days, and a text is read in the regional formats. None of these takes a null.

#include "TypedValue.h"

#include <cstdint>
#include <string>

// Fails with EConvertError "'%s' is not a valid integer value" when it is not a 32-bit one.
std::int32_t ValueAsInteger(const TypedValue& value);
// Fails with EConvertError "'%s' is not a valid floating point value" for other texts.
double ValueAsDouble(const TypedValue& value);
// Exact for integers and currency; fails with EIBClientError "Invalid data conversion"
// outside the currency range.
Currency ValueAsCurrency(const TypedValue& value);
// Fails with EConvertError "'%s' is not a valid date and time" for other texts.
DateTime ValueAsDateTime(const TypedValue& value);
// As a field of the value's kind shows it.
std::string ValueAsText(const TypedValue& value);
