#include "DesktopActions.h"

#include <QStringList>

namespace {

bool Succeeds(const ToolResult& result) { return result.finished && result.exitCode == 0; }

QString FirstWindow(const ToolResult& search)
{
    if (!Succeeds(search))
        return {};
    return search.output.split('\n', Qt::SkipEmptyParts).value(0).trimmed();
}

}  // namespace

QString WindowNamed(const VirtualDesktop& desktop, const QString& titlePattern, int timeoutMs)
{
    return FirstWindow(
        desktop.Run("xdotool", {"search", "--sync", "--onlyvisible", "--name", titlePattern}, timeoutMs));
}

bool WindowShows(const VirtualDesktop& desktop, const QString& titlePattern)
{
    return !FirstWindow(desktop.Run("xdotool", {"search", "--onlyvisible", "--name", titlePattern})).isEmpty();
}

bool Activate(const VirtualDesktop& desktop, const QString& window)
{
    return Succeeds(desktop.Run("xdotool", {"windowactivate", "--sync", window}));
}

bool PressKeys(const VirtualDesktop& desktop, const QStringList& keys)
{
    return Succeeds(desktop.Run("xdotool", QStringList{"key", "--clearmodifiers"} + keys));
}

bool Type(const VirtualDesktop& desktop, const QString& text)
{
    return Succeeds(desktop.Run("xdotool", {"type", "--clearmodifiers", "--delay", "4", text}));
}

bool Click(const VirtualDesktop& desktop, const QString& window, int x, int y)
{
    return Succeeds(desktop.Run("xdotool", {"mousemove", "--sync", "--window", window, QString::number(x),
                                            QString::number(y), "click", "1"}));
}

bool RequestClose(const VirtualDesktop& desktop, const QString& window)
{
    return Activate(desktop, window) && PressKeys(desktop, {"alt+F4"});
}

QStringList WindowTexts(const VirtualDesktop& desktop, qint64 pid, const QString& title)
{
    const ToolResult texts = desktop.Run(ACCESSIBLE_TEXTS_PROGRAM, {QString::number(pid), title});
    return Succeeds(texts) ? texts.output.split('\n', Qt::SkipEmptyParts) : QStringList();
}
