#pragma once
// A fixed-point amount with four decimals, held exactly as a count of ten-thousandths.

#include <compare>
#include <cstdint>

struct Currency {
    static constexpr std::int64_t kScale = 10000;

    std::int64_t count = 0;  // ten-thousandths

    static constexpr Currency FromCount(std::int64_t count) noexcept { return Currency{count}; }
    constexpr double ToDouble() const noexcept { return static_cast<double>(count) / kScale; }

    friend constexpr auto operator<=>(const Currency&, const Currency&) = default;
};
