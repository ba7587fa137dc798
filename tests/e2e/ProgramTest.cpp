// The real program's start and end on a desktop of its own, without a transfer run.

#include "DesktopActions.h"
#include "LaunchedProgram.h"
#include "ProcessInspection.h"
#include "ServerMonitor.h"
#include "TempDatabase.h"
#include "VirtualDesktop.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Follows one plain life of the program: start, look at the window from outside, look at its
// process and connections, then close it by keyboard. The database is there only so that the
// server can be asked whether the program attached to it.
TEST(Program, StartedAndClosedWithoutARunLoadsTheClientLibraryConnectsNothingAndEndsWith0)
{
    TempDatabase database("e2e-untouched");
    VirtualDesktop desktop;
    ASSERT_TRUE(desktop.Ready()) << desktop.Problem().toStdString();

    LaunchedProgram program(desktop, TRANSFERE_PROGRAM);
    ASSERT_TRUE(program.Started()) << program.Problem().toStdString();
    const QString window = WindowNamed(desktop, "^Form1$");
    ASSERT_FALSE(window.isEmpty()) << "no window Form1 came up";

    // xwininfo reports the window's inside without the window manager's frame, so these are the
    // sizes of the form itself.
    const ToolResult info = desktop.Run("xwininfo", {"-id", window});
    EXPECT_TRUE(info.output.contains(QRegularExpression("Width: 488\\n"))) << info.output.toStdString();
    EXPECT_TRUE(info.output.contains(QRegularExpression("Height: 282\\n"))) << info.output.toStdString();
    const ToolResult windowClass = desktop.Run("xprop", {"-id", window, "WM_CLASS", "WM_PROTOCOLS"});
    EXPECT_TRUE(windowClass.output.contains("\"Transfere\"")) << windowClass.output.toStdString();
    EXPECT_TRUE(windowClass.output.contains("WM_DELETE_WINDOW")) << windowClass.output.toStdString();

    ASSERT_TRUE(program.Running());
    // The library has to be mapped though nothing has used a database yet: it is loaded at start,
    // not at the first connection.
    EXPECT_TRUE(MapsFile(program.Pid(), "libfbclient"));
    // Looked at from both ends: the process's own TCP sockets here, the server's view of its
    // attachments next.
    EXPECT_FALSE(ConnectedToPort(program.Pid(), TestServerPort));
    EXPECT_FALSE(AttachedFrom(database, program.Pid()));

    // Alt+F4, as the operator closes it. Now and then the virtual keyboard's first key goes
    // by before the window manager takes it; pressed again it counts, and a close request
    // twice is one.
    ASSERT_TRUE(Activate(desktop, window));
    // Each try waits two seconds for the end before the keys are sent again, for up to about 20
    // seconds in all.
    ASSERT_TRUE(Eventually([&] { return PressKeys(desktop, {"alt+F4"}) && program.WaitForEnd(2000); }, 20000))
        << "the program did not end";
    EXPECT_EQ(program.ExitCode(), 0) << program.ErrorOutput().toStdString();
}

// One way for the start to fail. The name becomes the test's suffix, and an empty wrapper starts
// the program directly.
struct FailedStart {
    const char* name;
    const char* program;
    QStringList wrapper;
    const char* printed;  // a pattern of the whole standard error
};

class ProgramStart : public testing::TestWithParam<FailedStart> {};

// Both failures must look alike to the user: the box alone, no main window, and an exit code of 1
// once Return has dismissed it.
TEST_P(ProgramStart, FailingShowsOnlyTheStartUpErrorBoxAndEndsWith1AfterReturn)
{
    VirtualDesktop desktop;
    ASSERT_TRUE(desktop.Ready()) << desktop.Problem().toStdString();

    LaunchedProgram program(desktop, GetParam().program, GetParam().wrapper);
    ASSERT_TRUE(program.Started()) << program.Problem().toStdString();
    const QString box = WindowNamed(desktop, "^Application Error$");
    ASSERT_FALSE(box.isEmpty()) << "no start-up error box came up: " << program.ErrorOutput().toStdString();
    EXPECT_FALSE(WindowShows(desktop, "^Form1$"));
    EXPECT_TRUE(program.Running());  // it waits for OK

    ASSERT_TRUE(Activate(desktop, box));
    ASSERT_TRUE(PressKeys(desktop, {"Return"}));
    ASSERT_TRUE(program.WaitForEnd(10000)) << "the program did not end";
    EXPECT_EQ(program.ExitCode(), 1);
    const QString printed = program.ErrorOutput();
    // Anchored at both ends, so one additional line on standard error, such as a warning from Qt,
    // fails the test. That is why the launched program needs a runtime folder of its own.
    EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(GetParam().printed)).match(printed).hasMatch())
        << printed.toStdString();
}

// The first case runs a program whose form gives Label2 the text "far" as its Left, so reading
// stops there after Label1 was made. The second runs the real program through env, which changes
// the library search path for that process alone. Dots in the patterns are escaped, as the
// messages hold literal full stops.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramStart,
    testing::Values(
        FailedStart{"WhenItsMainWindowCannotBeRead", FAILING_START_PROGRAM, {},
                    "Exception Exception in module e2e_failing_start at [0-9A-F]{8}\\.\r\n"
                    "Error reading Label2\\.Left: Invalid property value\\.\r\n"},
        FailedStart{"WithoutTheClientLibrary", TRANSFERE_PROGRAM,
                    {"env", "LD_LIBRARY_PATH=" NO_CLIENT_LIBRARY_DIR},
                    "Exception EIBClientError in module Transfere at [0-9A-F]{8}\\.\r\n"
                    "InterBase library libfbclient\\.so\\.2 not found in the path\\. "
                    "Please install InterBase to use this functionality\\.\r\n"}),
    [](const testing::TestParamInfo<FailedStart>& info) { return info.param.name; });

}  // namespace
