// The real program on a desktop of its own.

#include "VirtualDesktop.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Starts the program on the desktop; gives null when it does not start.
std::unique_ptr<QProcess> Launch(const VirtualDesktop& desktop, const QString& path)
{
    auto program = std::make_unique<QProcess>();
    program->setProcessEnvironment(desktop.Environment());
    program->start(path, {});
    return program->waitForStarted(5000) ? std::move(program) : nullptr;
}

// The first visible window with that title, once one is there; empty when none comes.
QString WindowNamed(const VirtualDesktop& desktop, const QString& title)
{
    const ToolResult search = desktop.Run("xdotool", {"search", "--sync", "--onlyvisible", "--name", title});
    if (!search.finished || search.exitCode != 0)
        return {};
    return search.output.split('\n', Qt::SkipEmptyParts).value(0).trimmed();
}

TEST(Program, ShowsForm1AndEndsWithExitCode0WhenTheDesktopAsksItToClose)
{
    VirtualDesktop desktop;
    ASSERT_TRUE(desktop.Ready()) << desktop.Problem().toStdString();

    const std::unique_ptr<QProcess> program = Launch(desktop, TRANSFERE_PROGRAM);
    ASSERT_TRUE(program);
    const QString window = WindowNamed(desktop, "^Form1$");
    ASSERT_FALSE(window.isEmpty()) << "no window Form1 came up";

    const ToolResult info = desktop.Run("xwininfo", {"-id", window});
    EXPECT_TRUE(info.output.contains(QRegularExpression("Width: 488\\n"))) << info.output.toStdString();
    EXPECT_TRUE(info.output.contains(QRegularExpression("Height: 282\\n"))) << info.output.toStdString();
    const ToolResult windowClass = desktop.Run("xprop", {"-id", window, "WM_CLASS", "WM_PROTOCOLS"});
    EXPECT_TRUE(windowClass.output.contains("\"Transfere\"")) << windowClass.output.toStdString();
    EXPECT_TRUE(windowClass.output.contains("WM_DELETE_WINDOW")) << windowClass.output.toStdString();
    EXPECT_EQ(program->state(), QProcess::Running);

    // The window manager's close command sends the window WM_DELETE_WINDOW.
    EXPECT_EQ(desktop.Run("xdotool", {"windowactivate", "--sync", window}).exitCode, 0);
    EXPECT_EQ(desktop.Run("xdotool", {"key", "--clearmodifiers", "alt+F4"}).exitCode, 0);

    ASSERT_TRUE(program->waitForFinished(10000)) << "the program did not end";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0) << program->readAllStandardError().toStdString();
}

TEST(Program, FailedStartShowsTheStartUpErrorBoxAndEndsWithExitCode1)
{
    VirtualDesktop desktop;
    ASSERT_TRUE(desktop.Ready()) << desktop.Problem().toStdString();

    const std::unique_ptr<QProcess> program = Launch(desktop, FAILING_START_PROGRAM);
    ASSERT_TRUE(program);
    const QString box = WindowNamed(desktop, "^Application Error$");
    ASSERT_FALSE(box.isEmpty()) << "no start-up error box came up";
    // No window of the program shows besides the box.
    const ToolResult others = desktop.Run("xdotool", {"search", "--onlyvisible", "--name", "^Form1$"});
    EXPECT_TRUE(others.output.trimmed().isEmpty()) << others.output.toStdString();
    EXPECT_EQ(program->state(), QProcess::Running);  // it waits for OK

    EXPECT_EQ(desktop.Run("xdotool", {"windowactivate", "--sync", box}).exitCode, 0);
    EXPECT_EQ(desktop.Run("xdotool", {"key", "--clearmodifiers", "Return"}).exitCode, 0);

    ASSERT_TRUE(program->waitForFinished(10000)) << "the program did not end";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 1);
    const QString printed = QString::fromLocal8Bit(program->readAllStandardError());
    EXPECT_TRUE(printed.contains(QRegularExpression(
        "Exception Exception in module e2e_failing_start at [0-9A-F]{8}\\.\r\n"
        "Error reading Label2\\.Left: Invalid property value\\.\r\n")))
        << printed.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
