// The progress bar takes any maximum from its minimum up and holds positions in range.

#include "ProgressBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

struct BarCase {
    int max;
    int position;
    int shownPosition;  // what the bar holds
    bool full;
};

class ProgressBarTest : public testing::TestWithParam<BarCase> {};

TEST_P(ProgressBarTest, HoldsThePositionWithinItsRange)
{
    const BarCase& c = GetParam();
    TProgressBar bar(nullptr);
    bar.SetMax(c.max);
    bar.SetPosition(c.position);
    auto* widget = static_cast<QProgressBar*>(bar.Widget());
    EXPECT_EQ(bar.Position(), c.shownPosition);
    // Never Qt's busy indicator, which a range without span would give.
    EXPECT_LT(widget->minimum(), widget->maximum());
    EXPECT_EQ(widget->value() == widget->maximum(), c.full);
    EXPECT_EQ(widget->value(), c.max == 0 ? 0 : c.shownPosition);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ProgressBarTest,
                         testing::Values(BarCase{100, 0, 0, false}, BarCase{100, 42, 42, false},
                                         BarCase{100, 100, 100, true}, BarCase{5, 6, 5, true},
                                         BarCase{5, -3, 0, false}, BarCase{0, 0, 0, false},
                                         BarCase{0, 7, 0, false}));

TEST(ProgressBar, StartsAtZeroOfAHundredWithoutText)
{
    TProgressBar bar(nullptr);
    auto* widget = static_cast<QProgressBar*>(bar.Widget());
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(widget->value(), 0);
    EXPECT_FALSE(widget->isTextVisible());
}

TEST(ProgressBar, TellsAssistiveTechnologyItsPositionAtOnce)
{
    TProgressBar bar(nullptr);
    bar.SetMax(400);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar.Widget());
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_TRUE(value);
    for (const int position : {1, 2, 399}) {
        bar.SetPosition(position);
        EXPECT_EQ(value->currentValue().toInt(), position);
    }
    EXPECT_EQ(value->maximumValue().toInt(), 400);
}

}  // namespace
