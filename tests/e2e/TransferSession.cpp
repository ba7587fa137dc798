/*
 * Drives the program through its window and reports each step as an assertion result that says
 * what went wrong. Start has to succeed first, since it fills the program and window members that
 * the other steps use. StartRun then types and clicks, after which a test either follows the run
 * to its closing message or breaks in while InsertingShortOf sees it inserting. EndsWith comes
 * last and reads the exit code.
 */
#include "TransferSession.h"

#include "DesktopActions.h"
#include "ServerMonitor.h"
#include "TestServer.h"

#include <QThread>

namespace {

// "Processa", at the middle of the button.
constexpr int ButtonX = 237;
// Both offsets go to Click together with the window, so they have to follow the button if the
// form's layout changes.
constexpr int ButtonY = 150;

const char* const ClosingText = "Processo concluido com sucesso";

}  // namespace

// Each stage needs the one before it: no program without a desktop, no window without a program.
// The first stage that fails gives the message.
testing::AssertionResult ProgramSession::Start(const QStringList& arguments, const QString& path)
{
    if (!desktop.Ready())
        return testing::AssertionFailure() << desktop.Problem().toStdString();
    program = std::make_unique<LaunchedProgram>(desktop, path, QStringList(), arguments);
    if (!program->Started())
        return testing::AssertionFailure() << program->Problem().toStdString();
    window = WindowNamed(desktop, "^Form1$");
    if (window.isEmpty())
        return testing::AssertionFailure() << "no window Form1 came up: " << program->ErrorOutput().toStdString();
    return testing::AssertionSuccess();
}

testing::AssertionResult TransferSession::StartRun()
{
    // The server box is cleared with ctrl+a before this is typed, so the host replaces any text
    // there. The && chain stops at the first failed step, which keeps later text out of the wrong
    // box.
    const QString host = QString::fromStdString(TestServer::Get().host);
    // The focus starts on the button; the boxes follow it in the tab order, the server box last.
    const bool typed = Activate(desktop, window) && PressKeys(desktop, {"Tab"}) &&
                       Type(desktop, QString::fromStdString(databases.source.Path())) &&
                       PressKeys(desktop, {"Tab"}) &&
                       Type(desktop, QString::fromStdString(databases.destination.Path())) &&
                       PressKeys(desktop, {"Tab", "ctrl+a"}) && Type(desktop, host);
    if (!typed)
        return testing::AssertionFailure() << "typing into the boxes failed";
    if (!Click(desktop, window, ButtonX, ButtonY))
        return testing::AssertionFailure() << "clicking \"Processa\" failed";
    return testing::AssertionSuccess();
}

testing::AssertionResult TransferSession::InsertingShortOf(long long limit)
{
    long long inserts = 0;
    // The poll keeps its last reading in inserts, so the limit is checked against the very count
    // that ended the wait.
    if (!Eventually([&] { return (inserts = InsertsBy(databases.destination, program->Pid())) > 0; }, 20000))
        return testing::AssertionFailure() << "the run inserted nothing";
    if (inserts >= limit)
        return testing::AssertionFailure() << "the run had inserted " << inserts << " already";
    return testing::AssertionSuccess();
}

testing::AssertionResult TransferSession::WaitForClosingMessage(QString& box, int timeoutMs)
{
    // Other boxes of the program carry this title too, an error box for one, so finding the window
    // is not enough and its text is checked below.
    box = WindowNamed(desktop, "^Transfere$", timeoutMs);
    if (box.isEmpty())
        return testing::AssertionFailure() << "no closing message came up; the program wrote: "
                                           << program->ErrorOutput().toStdString();
    const QStringList texts = WindowTexts(desktop, program->Pid(), "Transfere");
    // Looks for a whole list item, the role, a tab and the text, and not for a part of one.
    if (!texts.contains(QString("label\t") + ClosingText))
        return testing::AssertionFailure() << "the box titled Transfere holds: " << texts.join(" | ").toStdString();
    return testing::AssertionSuccess();
}

testing::AssertionResult TransferSession::RunToItsEnd()
{
    // A failed step is handed on as it is, so the test shows that step's own message.
    if (testing::AssertionResult started = StartRun(); !started)
        return started;
    QString box;
    if (testing::AssertionResult shown = WaitForClosingMessage(box); !shown)
        return shown;
    if (!Activate(desktop, box) || !PressKeys(desktop, {"Return"}))
        return testing::AssertionFailure() << "pressing Return in the closing message failed";
    // Up to 50 pauses of 100 ms, about 5 seconds. The box has to be gone before a test sends keys
    // or a close request to the main window.
    for (int tries = 0; tries < 50 && WindowShows(desktop, "^Transfere$"); ++tries)
        QThread::msleep(100);
    // The loop ends in the same way when the box has gone and when the tries run out, so the
    // window is looked for once more.
    if (WindowShows(desktop, "^Transfere$"))
        return testing::AssertionFailure() << "Return did not dismiss the closing message";
    return testing::AssertionSuccess();
}

testing::AssertionResult ProgramSession::EndsWith(int exitCode, int timeoutMs)
{
    if (!program->WaitForEnd(timeoutMs))
        return testing::AssertionFailure() << "the program did not end";
    if (program->ExitCode() != exitCode)
        return testing::AssertionFailure() << "exit code " << program->ExitCode() << " instead of " << exitCode
                                           << "; the program wrote: " << program->ErrorOutput().toStdString();
    return testing::AssertionSuccess();
}
