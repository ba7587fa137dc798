// The application object: close requests, the end flag, the message loop, the
// processing of pending messages, the default error handling and the shut-down.

#include "Application.h"
#include "Exceptions.h"
#include "ModalAnswer.h"
#include "ShowRequest.h"
#include "StartupError.h"
#include "TestComponents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Takes the usual form definition with every "false" in it turned into "true"; the shut-down test
// at the end relies on its R1 refusing to commit.
class TRefusingForm : public TTestForm {
public:
    explicit TRefusingForm(TComponent* owner)
        : TTestForm(owner, QByteArray(kMainFormDefinition).replace("false", "true"))
    {
    }
};

// Each test has an application object of its own: the end flag is never cleared.
class ApplicationTest : public testing::Test {
protected:
    // CreateForm() fills the pointer it is given. This first form becomes the main one, which the
    // tests below count on.
    void SetUp() override
    {
        application = std::make_unique<TApplication>();
        application->CreateForm(form);
    }

    void Click(TButton* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }
    // A click as the window system delivers one: to the window, which passes it on unless
    // a modal window blocks it.
    void ClickThroughTheWindow(TButton* button)
    {
        QWindow* window = form->Widget()->windowHandle();
        // The window expects positions relative to itself, so the button's centre is mapped into
        // the form first.
        const QPointF point = button->Widget()->mapTo(form->Widget(), QPointF(button->Widget()->rect().center()));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The event names the button that changed and then those still held: the left one on
            // the press, none on the release.
            QMouseEvent event(type, point, window->mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &event);
        }
    }

    std::unique_ptr<TApplication> application;
    TMainForm* form = nullptr;
};

// SetUp() has made the first form, so a second one must leave MainForm() as it is, yet still
// belong to the application.
TEST_F(ApplicationTest, FirstFormIsTheMainWindow)
{
    TMainForm* second = nullptr;
    application->CreateForm(second);
    EXPECT_EQ(application->MainForm(), form);
    EXPECT_EQ(second->Owner(), application.get());
}

TEST_F(ApplicationTest, CloseRequestOfTheMainWindowOnlyPostsAQuitRequest)
{
    form->Show();
    // close() gives false because the window refuses to close. The end flag follows only when
    // ProcessMessages() takes the posted request, and even then the window stays visible.
    EXPECT_FALSE(form->Widget()->close());
    EXPECT_TRUE(form->Widget()->isVisible());
    EXPECT_FALSE(application->Terminated());

    application->ProcessMessages();
    EXPECT_TRUE(application->Terminated());
    EXPECT_TRUE(form->Widget()->isVisible());
}

TEST_F(ApplicationTest, CloseRequestOfAnotherWindowHidesIt)
{
    TMainForm* second = nullptr;
    application->CreateForm(second);
    second->Show();
    second->Widget()->close();
    // Messages are processed before the flag is read, since a quit request posted by mistake would
    // show only then.
    application->ProcessMessages();
    EXPECT_FALSE(second->Widget()->isVisible());
    EXPECT_FALSE(application->Terminated());
}

TEST_F(ApplicationTest, RunShowsTheMainWindowAndEndsOnceAQuitRequestIsTaken)
{
    bool visibleInLoop = false;
    bool focusOnFirstTabStop = false;
    // The timer fires only once Run() is in its loop. What it sees goes into locals that are
    // checked after Run() returns.
    QTimer::singleShot(0, [&] {
        visibleInLoop = form->Widget()->isVisible();
        focusOnFirstTabStop = form->Widget()->focusWidget() == form->B1->Widget();
        form->Widget()->close();
        form->Widget()->close();  // a second request changes nothing
    });
    application->Run();
    EXPECT_TRUE(visibleInLoop);
    EXPECT_TRUE(focusOnFirstTabStop);
    EXPECT_TRUE(application->Terminated());
    EXPECT_EQ(form->Widget()->windowState(), Qt::WindowNoState);

    // Shutting down after the loop has ended clears the main form and leaves the application
    // without components.
    application->ShutDown();
    EXPECT_EQ(application->MainForm(), nullptr);
    EXPECT_EQ(application->ComponentCount(), 0);
}

TEST_F(ApplicationTest, ShowRequestDecidesHowTheMainWindowFirstShows)
{
    // The number is the show request: 3 gives a maximized window and 7 a minimized one. The window
    // state is a set of flags, hence the test with &.
    ShowMainWindow(*form, 3);
    EXPECT_TRUE(form->Widget()->windowState() & Qt::WindowMaximized);
    TMainForm* second = nullptr;
    application->CreateForm(second);
    ShowMainWindow(*second, 7);
    EXPECT_TRUE(second->Widget()->windowState() & Qt::WindowMinimized);
}

// The first click raises an error inside the loop; while its box is up, a second click through the
// window must be blocked; after the box is closed, a third must reach the handler. Two counted
// clicks in the end mean that exactly the blocked one was lost.
TEST_F(ApplicationTest, ErrorInAClickHandlerIsShownAndTheLoopGoesOn)
{
    int clicks = 0;
    // Only the first call throws, so the later click can show that the handler still works.
    form->OnB1Click = [&] {
        if (++clicks == 1)
            throw EConvertError("'12a' is not a valid integer value");
    };
    bool lookKeptWhileShown = false;
    // Starts at -1, so that an answer that never ran cannot pass for one that saw no click.
    int clicksWhileShown = -1;
    bool usableAfter = false;
    // Declared outside the timer's lambda, because Answered() is still read after Run().
    std::unique_ptr<ModalAnswer> answer;
    QTimer::singleShot(0, [&] {
        // The focus goes to the button before the picture is taken, so that the click does not
        // move it away from the edit field and change the field's look between the two pictures.
        form->B1->Widget()->setFocus();
        const QImage edit = form->E1->Widget()->grab().toImage();
        answer = std::make_unique<ModalAnswer>([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A failed assertion leaves only this lambda; the flags then keep their starting
            // values and the checks after Run() fail as well.
            ASSERT_TRUE(box);
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            EXPECT_EQ(box->windowTitle(), application->Title());
            EXPECT_EQ(box->text(), "'12a' is not a valid integer value.");
            // The main window is drawn as before, and takes no click.
            lookKeptWhileShown = form->Widget()->isEnabled() && form->B1->Widget()->isEnabled() &&
                                 form->E1->Widget()->grab().toImage() == edit;
            const int before = clicks;
            ClickThroughTheWindow(form->B1);
            clicksWhileShown = clicks - before;
            box->button(QMessageBox::Ok)->click();
        });
        Click(form->B1);  // returns once the box is closed
        usableAfter = form->Widget()->isEnabled() && form->Widget()->focusWidget() == form->B1->Widget();
        // A new timer brings the second click from the loop itself, after this handler has
        // returned, which shows that the loop goes on. The close request then lets Run() end.
        QTimer::singleShot(0, [&] {
            ClickThroughTheWindow(form->B1);
            form->Widget()->close();
        });
    });
    application->Run();
    EXPECT_TRUE(answer && answer->Answered());
    EXPECT_TRUE(lookKeptWhileShown);
    EXPECT_EQ(clicksWhileShown, 0);
    EXPECT_TRUE(usableAfter);
    EXPECT_EQ(clicks, 2);
}

// One case: a label for failure messages, the click handler that throws, and the text the box must
// show.
struct ShownError {
    const char* what;
    std::function<void()> raise;
    const char* text;  // nullptr: no box
};

class DefaultErrorHandlingTest : public ApplicationTest, public testing::WithParamInterface<ShownError> {};

TEST_P(DefaultErrorHandlingTest, ShowsTheMessageByTheFullStopRuleOrNothingForTheSilentKind)
{
    const ShownError& c = GetParam();
    form->OnB1Click = c.raise;
    form->Show();
    QString shown;
    // Created before the click, since the click returns only once the box is closed. A case with a
    // text requires a box; one without allows none to come and uses the shorter limit of 300.
    ModalAnswer answer(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_TRUE(box);
            shown = box->text();
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->button(QMessageBox::Ok)->click();
        },
        c.text ? 10000 : 300, c.text ? ModalAnswer::MustComeUp : ModalAnswer::MayStayAway);
    Click(form->B1);
    if (c.text) {
        EXPECT_TRUE(answer.Answered()) << c.what;
        EXPECT_EQ(shown, QString::fromUtf8(c.text)) << c.what;
    } else {
        // Waits longer than the 300 given to the answer, so a box that comes up late within that
        // limit is still noticed.
        QTest::qWait(400);
        EXPECT_FALSE(answer.Answered()) << c.what;
    }
}

// A text ending in a letter gets a full stop, while one ending in ")" stays as it is. The code 5
// of the EOSError does not appear in the text, and the escaped bytes are UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DefaultErrorHandlingTest,
    testing::Values(ShownError{"silent kind", [] { throw EAbort("Operation aborted"); }, nullptr},
                    ShownError{"error kind", [] { throw EOSError("Access denied", 5); }, "Access denied."},
                    ShownError{"other C++ error", [] { throw std::runtime_error("out of range"); }, "out of range."},
                    ShownError{"markup stays text", [] { throw Exception("<b>bold</b> (x)"); }, "<b>bold</b> (x)"},
                    ShownError{"accented ending", [] { throw Exception("Decri\xC3\xA7\xC3\xA3o"); },
                               "Decri\xC3\xA7\xC3\xA3o."}));

TEST_F(ApplicationTest, ProcessMessagesShowsErrorsOfWhatItHandlesAndReturnsWithoutWaiting)
{
    form->OnB1Click = [] { throw EConvertError("bad key"); };
    form->Show();
    // The click is only queued here. The answer has to be in place before ProcessMessages()
    // delivers it, because the error box holds that call until it is closed.
    PostClick(form->B1->Widget());
    ModalAnswer answer([](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click(); });
    application->ProcessMessages();
    EXPECT_TRUE(answer.Answered());
    // Nothing is pending now: a call that waited would not come back.
    application->ProcessMessages();
}

// The same call is made before and after Run(): the first must leave the main form alone, the
// second must remove all components.
TEST_F(ApplicationTest, ShutDownRunsOnceTheLoopRegisteredIt)
{
    application->ShutDown();
    EXPECT_EQ(application->MainForm(), form);  // not registered: nothing happens
    QTimer::singleShot(0, [this] { application->Terminate(); });
    application->Run();
    application->ShutDown();
    EXPECT_EQ(application->ComponentCount(), 0);
}

TEST(ApplicationShutDown, RefusedCommitLeavesTheRestAndGoesToTheStartUpErrorBox)
{
    TApplication application;
    TRefusingForm* form = nullptr;
    application.CreateForm(form);
    // Looked up beforehand, because the form is no longer the application's after the shut-down.
    // The pointer is read again below, where the component must still exist but have no owner.
    TComponent* refusing = form->FindComponent("R1");
    QTimer::singleShot(0, [&] { application.Terminate(); });
    application.Run();
    // Kept as an exception_ptr so that the error can be handed to HandleTopLevelError() after the
    // catch block has ended.
    std::exception_ptr error;
    try {
        application.ShutDown();
    } catch (...) {
        error = std::current_exception();
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(application.ComponentCount(), 0);
    EXPECT_EQ(application.MainForm(), nullptr);
    EXPECT_EQ(refusing->Owner(), nullptr);

    QString shown;
    ModalAnswer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // Captured and thrown away: this keeps the printed error out of the test's output, and only
    // the box is checked.
    testing::internal::CaptureStderr();
    EXPECT_EQ(HandleTopLevelError(error), 1);
    testing::internal::GetCapturedStderr();
    // The address after "at" can differ from run to run, so only the text before and after it is
    // compared. The doubled word is the fixed "Exception" followed by the class name, which is
    // also Exception.
    EXPECT_TRUE(shown.startsWith("Exception Exception in module vcl_widget_tests at ")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(".\r\ncommit refused by R1.\r\n")) << shown.toStdString();
}

}  // namespace
