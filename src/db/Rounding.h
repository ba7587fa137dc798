#pragma once
// Rounding to a whole number, a value exactly halfway going to the even neighbour.
// Empty when the result does not fit a signed 32-bit integer.

#include "Currency.h"

#include <cstdint>
#include <optional>

std::optional<std::int32_t> RoundToInteger(Currency value) noexcept;
std::optional<std::int32_t> RoundToInteger(double value) noexcept;
std::optional<std::int32_t> NarrowToInteger(std::int64_t value) noexcept;
