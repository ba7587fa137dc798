/*
 * Rounds in two ways that end in the same 32-bit limit: Currency stays in integer arithmetic and
 * finishes in NarrowToInteger, while a double is split by floor and checked before its cast.
 */
#include "Rounding.h"

#include <cmath>
#include <limits>

std::optional<std::int32_t> NarrowToInteger(std::int64_t value) noexcept
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> RoundToInteger(Currency value) noexcept
{
    constexpr std::int64_t kHalf = Currency::kScale / 2;
    std::int64_t whole = value.count / Currency::kScale;  // towards zero
    const std::int64_t rest = value.count % Currency::kScale;
    const bool wholeIsOdd = whole % 2 != 0;
    // The remainder has the sign of the value, hence the mirrored tests: 2 and a half stays 2, 3
    // and a half becomes 4, minus 3 and a half becomes -4.
    if (rest > kHalf || (rest == kHalf && wholeIsOdd))
        ++whole;
    else if (rest < -kHalf || (rest == -kHalf && wholeIsOdd))
        --whole;
    return NarrowToInteger(whole);
}

std::optional<std::int32_t> RoundToInteger(double value) noexcept
{
    // A NaN would pass the range comparison below, as both of its tests are false.
    if (!std::isfinite(value))
        return std::nullopt;
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    // For -2.5, below is -3 and fraction 0.5; -3 is odd, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1;
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}
