// The progress bar takes any maximum from its minimum up, holds positions in range, and
// repaints only what a new position changes.

#include "ProgressBar.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <vector>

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

// What each paint of the bar covered.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<QRect> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

// A shown bar repaints only the columns that its filled part's end passes over, and what
// the window then shows is the bar as it is drawn whole at its new position, whatever the
// steps: small or large, forward or back, to either end, over ranges of every size.
TEST(ProgressBar, RepaintsOnlyWhatANewPositionChanges)
{
    ASSERT_EQ(QApplication::style()->name().toLower(), "fusion");
    QWidget window;
    window.resize(488, 60);
    TProgressBar bar(nullptr);
    QWidget* widget = bar.Widget();
    widget->setParent(&window);
    widget->setGeometry(8, 20, 465, 17);
    window.show();
    QCoreApplication::processEvents();
    PaintedRegions regions(widget);

    const auto shown = [&] {
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId(), 8, 20, 465, 17).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto drawnWhole = [&] { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); };

    struct Steps {
        int max;
        std::vector<int> positions;
    };
    const Steps cases[] = {
        {5000, {1, 2, 12, 13, 100, 101, 2500, 2499, 4999, 5000, 0, 17, 4000}},
        {20000, {10, 11, 12, 19999, 20000, 3, 10000}},
        {7, {1, 2, 3, 7, 0, 6}},
        {1000000, {1, 5000, 5001, 999999, 1000000, 0}},
    };
    for (const Steps& steps : cases) {
        bar.SetMax(steps.max);
        for (const int position : steps.positions) {
            bar.SetPosition(position);
            EXPECT_EQ(shown(), drawnWhole()) << "position " << position << " of " << steps.max;
        }
    }

    // A step that leaves the filled part's end in its column paints nothing.
    bar.SetMax(5000);
    bar.SetPosition(2000);
    shown();
    regions.painted.clear();
    bar.SetPosition(2001);
    const QImage afterStep = shown();
    EXPECT_TRUE(regions.painted.empty());
    EXPECT_EQ(afterStep, drawnWhole());

    // Stepping by one a bar with many positions per column repaints a narrow band only.
    bar.SetPosition(2000);
    shown();
    regions.painted.clear();
    for (int position = 2001; position <= 2100; ++position)
        bar.SetPosition(position);
    shown();
    ASSERT_FALSE(regions.painted.empty());
    for (const QRect& painted : regions.painted)
        EXPECT_LT(painted.width(), 3 * widget->height() + 12) << painted.x() << "+" << painted.width();
}

}  // namespace
