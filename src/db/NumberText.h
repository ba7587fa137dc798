#pragma once
// Numbers as field texts: plain decimal notation, no grouping, the regional decimal
// separator, no trailing zeros.

#include "Currency.h"

#include <string>

// At most four decimals; a whole amount has no separator.
std::string CurrencyToText(Currency value);
// At most 15 significant digits; very large and very small values in exponent form
// ("1,5E+20"), from 1E15 and below 1E-4.
std::string FloatToText(double value);
