// Painting at the screen's pace, with the frame clock turned by the test: message points
// inside a frame paint nothing more, the first one after it paints once with the latest
// values, the closing message and the error box paint at once, input never waits, and a
// window idle in the message loop still paints once its frame is over.

#include "Application.h"
#include "Dialogs.h"
#include "FramePacer.h"
#include "Label.h"
#include "ModalAnswer.h"
#include "ProgressBar.h"
#include "TestComponents.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProgressBar>
#include <QtTest/QTest>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

// What a widget showed each time it was painted: what it held at that moment.
class PaintLog : public QObject {
public:
    PaintLog(QWidget* widget, std::function<std::string()> shown) : shown_(std::move(shown))
    {
        widget->installEventFilter(this);
    }
    std::vector<std::string> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.push_back(shown_());
        return false;
    }

private:
    std::function<std::string()> shown_;
};

class FramePacerTest : public testing::Test {
protected:
    void SetUp() override
    {
        FramePacer::Instance().SetClock([this] { return now; });
        form = std::make_unique<TMainForm>(nullptr);
        bar = new TProgressBar(form.get());
        bar->SetParent(form.get());
        bar->SetBounds(10, 90, 200, 17);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
        labelPaints = std::make_unique<PaintLog>(form->L1->Widget(),
                                                 [this] { return form->L1->Caption().toStdString(); });
        barPaints = std::make_unique<PaintLog>(
            bar->Widget(), [this] { return std::to_string(static_cast<QProgressBar*>(bar->Widget())->value()); });
        // The window's first frame, then one with the label changed: from here on the
        // frames are the test's.
        Application->ProcessMessages();
        NextFrame();
        form->L1->SetCaption("1");
        frameStart = now;
        Application->ProcessMessages();
        ASSERT_EQ(labelPaints->painted, std::vector<std::string>{"1"});
        labelPaints->painted.clear();
        barPaints->painted.clear();
    }

    void TearDown() override
    {
        labelPaints.reset();
        barPaints.reset();
        form.reset();
        FramePacer::Instance().SetClock({});
    }

    void NextFrame() { now += FramePacer::kFrameLength; }

    std::chrono::steady_clock::time_point now{};
    std::chrono::steady_clock::time_point frameStart;  // of the frame that painted "1"
    std::unique_ptr<TMainForm> form;
    TProgressBar* bar = nullptr;  // owned by the form
    std::unique_ptr<PaintLog> labelPaints;
    std::unique_ptr<PaintLog> barPaints;
};

using Painted = std::vector<std::string>;

TEST_F(FramePacerTest, MessagePointsInsideOneFramePaintNothingMoreYetTheTextsAreCurrent)
{
    for (const char* caption : {"2", "3", "4"}) {
        now += FramePacer::kFrameLength / 4;
        ASSERT_LT(now, frameStart + FramePacer::kFrameLength);
        form->L1->SetCaption(caption);
        bar->SetPosition(bar->Position() + 1);
        Application->ProcessMessages();
    }
    EXPECT_EQ(labelPaints->painted, Painted{});
    EXPECT_EQ(barPaints->painted, Painted{});
    EXPECT_EQ(form->L1->Caption(), "4");
    EXPECT_EQ(static_cast<QProgressBar*>(bar->Widget())->value(), 3);
}

TEST_F(FramePacerTest, FirstMessagePointAfterTheFramePaintsOnceWithTheLatestValues)
{
    now += FramePacer::kFrameLength / 2;
    form->L1->SetCaption("2");
    bar->SetPosition(20);
    Application->ProcessMessages();
    now = frameStart + FramePacer::kFrameLength;
    form->L1->SetCaption("3");
    bar->SetPosition(30);
    Application->ProcessMessages();
    Application->ProcessMessages();
    EXPECT_EQ(labelPaints->painted, Painted{"3"});
    EXPECT_EQ(barPaints->painted, Painted{"30"});

    // The next frame has not begun: nothing more.
    form->L1->SetCaption("4");
    Application->ProcessMessages();
    EXPECT_EQ(labelPaints->painted, Painted{"3"});
}

// A caption waiting for its frame when the window goes away is not lost, nor are the ones
// that follow once the window is back.
TEST_F(FramePacerTest, CaptionsChangedAroundAHiddenSpellAreEachPaintedInTheirFrame)
{
    form->L1->SetCaption("2");
    form->Widget()->hide();
    form->L1->SetCaption("3");
    form->Widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    NextFrame();
    Application->ProcessMessages();
    ASSERT_FALSE(labelPaints->painted.empty());
    EXPECT_EQ(labelPaints->painted.back(), "3");

    for (const char* caption : {"4", "5"}) {
        labelPaints->painted.clear();
        NextFrame();
        form->L1->SetCaption(caption);
        Application->ProcessMessages();
        EXPECT_EQ(labelPaints->painted, Painted{caption});
    }
}

// A label on the screen takes the size of its latest caption right before the window
// paints; a read of its bounds is current at once.
TEST_F(FramePacerTest, ALabelIsMeasuredWhenTheWindowPaintsOrItsBoundsAreRead)
{
    TLabel* label = form->L1;
    const QFontMetrics metrics(label->Widget()->font());
    const QRect before = label->Widget()->geometry();
    now += FramePacer::kFrameLength / 2;
    label->SetCaption("123456789");
    Application->ProcessMessages();
    EXPECT_EQ(label->Widget()->geometry(), before);

    now = frameStart + FramePacer::kFrameLength;
    Application->ProcessMessages();
    EXPECT_EQ(labelPaints->painted, Painted{"123456789"});
    EXPECT_EQ(label->Widget()->geometry(),
              QRect(before.topLeft(), QSize(metrics.horizontalAdvance("123456789"), metrics.height())));

    label->SetCaption("1");
    EXPECT_EQ(label->Width(), metrics.horizontalAdvance("1"));
    EXPECT_EQ(label->Widget()->width(), metrics.horizontalAdvance("1"));
}

struct EndOfRun {
    const char* name;
    std::function<void()> box;  // shows the box and returns once it is closed
};

void PrintTo(const EndOfRun& c, std::ostream* os) { *os << c.name; }

class EndOfRunTest : public FramePacerTest, public testing::WithParamInterface<EndOfRun> {};

TEST_P(EndOfRunTest, PaintsTheFinalValuesAtOnceBeforeTheBoxComesUp)
{
    form->L1->SetCaption("2");
    Application->ProcessMessages();
    form->L1->SetCaption("final");
    bar->SetPosition(100);
    Painted paintedWhenTheBoxCame;
    Painted barWhenTheBoxCame;
    ModalAnswer answer([&](QWidget* modal) {
        paintedWhenTheBoxCame = labelPaints->painted;
        barWhenTheBoxCame = barPaints->painted;
        static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    GetParam().box();
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(paintedWhenTheBoxCame, Painted{"final"});
    EXPECT_EQ(barWhenTheBoxCame, Painted{"100"});
}

INSTANTIATE_TEST_SUITE_P(Boxes, EndOfRunTest,
                         testing::Values(EndOfRun{"ClosingMessage", [] { ShowMessage("Processo concluido com sucesso"); }},
                                         EndOfRun{"ErrorBox", [] { Application->ShowException("Insert refused"); }}),
                         [](const testing::TestParamInfo<EndOfRun>& info) { return info.param.name; });

TEST_F(FramePacerTest, AClickInsideAFrameIsTakenAtOnceWhilePaintingWaits)
{
    int clicks = 0;
    form->OnB1Click = [&] {
        ++clicks;
        form->L1->SetCaption("clicked");
    };
    PostClick(form->B1->Widget());
    Application->ProcessMessages();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form->L1->Caption(), "clicked");
    EXPECT_EQ(labelPaints->painted, Painted{});
}

TEST_F(FramePacerTest, AWindowIdleInTheMessageLoopPaintsOnceItsFrameIsOver)
{
    form->L1->SetCaption("idle");
    QCoreApplication::processEvents();
    EXPECT_EQ(labelPaints->painted, Painted{});
    NextFrame();
    // No message point comes: the event loop alone gets the paint out.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !labelPaints->painted.empty(); }, 10000));
    EXPECT_EQ(labelPaints->painted, Painted{"idle"});
}

}  // namespace
