/*
 * Converts a TypedValue of any kind to the one type a caller asks for, with a switch over the
 * value's kind in each function. Conversions that can lose the value are checked in the helpers at
 * the top, which raise an error rather than return a wrong number. ValueAsDouble and ValueAsText
 * also serve the other functions, as the way from floating kinds and texts to currency or dates
 * and as the wording of error messages. A null gives zero or an empty result, so callers that must
 * tell null from zero have to test for it first.
 */
#include "IBParamValues.h"

#include "DataSetErrors.h"
#include "DateTimeText.h"
#include "IBClientErrors.h"
#include "IntegerText.h"
#include "NumberText.h"
#include "RegionalSettings.h"
#include "Rounding.h"

#include <QByteArray>

#include <cmath>
#include <limits>

namespace {

// An empty optional means that the number does not fit 32 bits. The message then shows the value
// as given, not a rounded or cut one.
std::int32_t Fitting(const std::optional<std::int32_t>& converted, const TypedValue& value)
{
    if (!converted)
        RaiseNotAnInteger(ValueAsText(value));
    return *converted;
}

double TextToDouble(const std::string& text)
{
    QByteArray number(text.data(), static_cast<qsizetype>(text.size()));
    const std::string separator = DecimalSeparator();
    if (separator != ".")
        number.replace(separator.c_str(), ".");
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        RaiseNotAFloat(text);
    return value;
}

Currency DoubleToCurrency(double value)
{
    // Counts in units of 1/kScale: at 10000 per unit, 1.23456 gives 12345.6 and is rounded to
    // 12346.
    const double count = std::nearbyint(value * Currency::kScale);
    // 2^63 is exact as a double; every double below it converts.
    if (!std::isfinite(count) || count >= 9223372036854775808.0 || count < -9223372036854775808.0)
        IBClientError(IBClientErrorCode::InvalidDataConversion);
    return Currency::FromCount(static_cast<std::int64_t>(count));
}

Currency WholeToCurrency(std::int64_t value)
{
    // The limit is tested before multiplying, because a signed overflow would be undefined. With a
    // scale of 10000 the largest whole amount is 922337203685477.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / Currency::kScale;
    if (value > kLimit || value < -kLimit)
        IBClientError(IBClientErrorCode::InvalidDataConversion);
    return Currency::FromCount(value * Currency::kScale);
}

}  // namespace

std::int32_t ValueAsInteger(const TypedValue& value)
{
    switch (value.Kind()) {
    case ValueKind::Integer: return value.AsInteger();
    case ValueKind::Largeint: return Fitting(NarrowToInteger(value.AsLargeint()), value);
    case ValueKind::Double: return Fitting(RoundToInteger(value.AsDouble()), value);
    case ValueKind::Currency: return Fitting(RoundToInteger(value.AsCurrency()), value);
    case ValueKind::DateTime: return Fitting(RoundToInteger(value.AsDateTime().days), value);
    case ValueKind::Text: return TextToInteger(value.AsText());
    case ValueKind::Null: break;
    }
    return 0;
}

double ValueAsDouble(const TypedValue& value)
{
    switch (value.Kind()) {
    case ValueKind::Integer: return value.AsInteger();
    // A double holds 53 bits exactly, so whole numbers beyond 2^53 may lose their last digits.
    case ValueKind::Largeint: return static_cast<double>(value.AsLargeint());
    case ValueKind::Double: return value.AsDouble();
    case ValueKind::Currency: return value.AsCurrency().ToDouble();
    case ValueKind::DateTime: return value.AsDateTime().days;
    case ValueKind::Text: return TextToDouble(value.AsText());
    case ValueKind::Null: break;
    }
    return 0.0;
}

Currency ValueAsCurrency(const TypedValue& value)
{
    switch (value.Kind()) {
    // Whole numbers are scaled as integers and never pass through a double, which keeps large
    // amounts exact.
    case ValueKind::Integer: return WholeToCurrency(value.AsInteger());
    case ValueKind::Largeint: return WholeToCurrency(value.AsLargeint());
    case ValueKind::Currency: return value.AsCurrency();
    case ValueKind::Double:
    case ValueKind::DateTime:
    case ValueKind::Text: return DoubleToCurrency(ValueAsDouble(value));
    case ValueKind::Null: break;
    }
    return Currency{};
}

DateTime ValueAsDateTime(const TypedValue& value)
{
    switch (value.Kind()) {
    case ValueKind::DateTime: return value.AsDateTime();
    case ValueKind::Text: return TextToDateTime(value.AsText());
    case ValueKind::Null: return DateTime{};
    // The remaining kinds are numbers and count as days, so 1.5 is noon of day 1.
    default: return DateTime{ValueAsDouble(value)};
    }
}

std::string ValueAsText(const TypedValue& value)
{
    switch (value.Kind()) {
    case ValueKind::Integer: return std::to_string(value.AsInteger());
    case ValueKind::Largeint: return std::to_string(value.AsLargeint());
    case ValueKind::Double: return FloatToText(value.AsDouble());
    case ValueKind::Currency: return CurrencyToText(value.AsCurrency());
    case ValueKind::DateTime: return DateTimeToText(value.AsDateTime());
    case ValueKind::Text: return value.AsText();
    case ValueKind::Null: break;
    }
    return {};
}
