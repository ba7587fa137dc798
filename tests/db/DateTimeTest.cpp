// Date-time doubles and calendar fields.

#include "DateTime.h"

#include <gtest/gtest.h>

namespace {

// Days count from 30 December 1899 and the fraction is the time of day. Before day 0 the fraction
// is added to the magnitude, not to the signed value: 29 December 1899 at 06:00 is day -1 with a
// quarter day, so -1.25 rather than -0.75.
TEST(DateTime, EncodesDaysFromDayZeroWithTheTimeAsFraction)
{
    struct Case {
        CalendarFields fields;
        double days;
    };
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},    {{1899, 12, 30, 6, 0, 0}, 0.25},  {{1900, 1, 1, 0, 0, 0}, 2.0},
        {{2024, 3, 5, 12, 0, 0}, 45356.5}, {{1899, 12, 29, 6, 0, 0}, -1.25}, // before day 0 the fraction still counts
                                                                             // forward
        {{1899, 12, 28, 18, 0, 0}, -2.75},
    };
    // Every pair is checked in both directions, so encoding and decoding cannot drift apart in how
    // they treat the sign.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(EncodeDateTime(c.fields).days, c.days) << c.days;
        EXPECT_EQ(DecodeDateTime(DateTime{c.days}), c.fields) << c.days;
    }
}

TEST(DateTime, DecodesToTheNearestWholeSecondCarryingIntoTheNextDay)
{
    const double oneSecond = 1.0 / 86400;
    EXPECT_EQ(DecodeDateTime(DateTime{45356.5 + 0.4 * oneSecond}), (CalendarFields{2024, 3, 5, 12, 0, 0}));
    EXPECT_EQ(DecodeDateTime(DateTime{45356.5 + 0.6 * oneSecond}), (CalendarFields{2024, 3, 5, 12, 0, 1}));
    EXPECT_EQ(DecodeDateTime(DateTime{45357 - 0.2 * oneSecond}), (CalendarFields{2024, 3, 6, 0, 0, 0}));
    // The value is day -1 with a time 0.2 seconds short of midnight. Rounding to the second must
    // carry towards the later day, here day 0, although the double moves from about -2 up to 0.
    EXPECT_EQ(DecodeDateTime(DateTime{-1 - (1 - 0.2 * oneSecond)}), (CalendarFields{1899, 12, 30, 0, 0, 0}));
}

TEST(DateTime, SplitsIntoDateAndTimeOfDay)
{
    const DateTime value = EncodeDateTime({2024, 3, 5, 10, 15, 30});
    EXPECT_EQ(DatePart(value), EncodeDateTime({2024, 3, 5, 0, 0, 0}));
    EXPECT_EQ(TimePart(value), EncodeDateTime({1899, 12, 30, 10, 15, 30}));
    EXPECT_EQ(TimePart(EncodeDateTime({1899, 12, 27, 8, 0, 0})), EncodeDateTime({1899, 12, 30, 8, 0, 0}));
}

} // namespace
