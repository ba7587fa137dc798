/*
 * Drives and inspects the windows of a virtual desktop by running command-line tools on it, such
 * as xdotool, wmctrl and xprop. Actions report whether their tool finished with exit code 0;
 * queries parse its output and give an empty result when it fails. Windows are passed around as
 * the id texts that the searches print, so a caller usually gets one from WindowNamed and hands it
 * to the other functions. Eventually is the polling loop behind that wait and takes any other
 * condition too.
 */
#include "DesktopActions.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

namespace {

// The exit code counts only for a tool that ended by itself, so `finished` is checked first.
bool Succeeds(const ToolResult& result) { return result.finished && result.exitCode == 0; }

// Several windows can match; the first one printed is taken. With no line at all, value(0) gives
// an empty text instead of failing.
QString FirstWindow(const ToolResult& search)
{
    if (!Succeeds(search))
        return {};
    return search.output.split('\n', Qt::SkipEmptyParts).value(0).trimmed();
}

// A search fails outright when a window goes away while it walks the windows, as a
// closing program's do: such a search is made again.
ToolResult SearchByName(const VirtualDesktop& desktop, const QString& titlePattern)
{
    ToolResult search;
    for (int tries = 0; tries < 20; ++tries) {
        search = desktop.Run("xdotool", {"search", "--onlyvisible", "--name", titlePattern});
        // A search that merely finds nothing is not repeated here; waiting for a window is left to
        // WindowNamed. After 20 failures the last result is returned as it is.
        if (!search.output.contains("X Error"))
            break;
    }
    return search;
}

}  // namespace

QString WindowNamed(const VirtualDesktop& desktop, const QString& titlePattern, int timeoutMs)
{
    QString window;
    // The condition stores the id while testing it, so the window returned is the one that ended
    // the wait, without a second search. After a timeout it is empty.
    Eventually([&] { return !(window = FirstWindow(SearchByName(desktop, titlePattern))).isEmpty(); }, timeoutMs);
    return window;
}

bool WindowShows(const VirtualDesktop& desktop, const QString& titlePattern)
{
    // Looks once and does not wait, so it also suits checks that a window is gone.
    return !FirstWindow(SearchByName(desktop, titlePattern)).isEmpty();
}

bool Activate(const VirtualDesktop& desktop, const QString& window)
{
    return Succeeds(desktop.Run("xdotool", {"windowactivate", "--sync", window}));
}

bool Move(const VirtualDesktop& desktop, const QString& window, int x, int y)
{
    return Succeeds(desktop.Run("xdotool", {"windowmove", "--sync", window, QString::number(x), QString::number(y)}));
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
    // The position counts from the window's upper left corner. Moving and clicking share one
    // xdotool run, so the click follows directly once the pointer has arrived.
    return Succeeds(desktop.Run("xdotool", {"mousemove", "--sync", "--window", window, QString::number(x),
                                            QString::number(y), "click", "1"}));
}

bool RequestClose(const VirtualDesktop& desktop, const QString& window)
{
    // Asks the window to close, as its close button does. Success means the request was sent; the
    // program may still show a question or stay open.
    return Succeeds(desktop.Run("wmctrl", {"-i", "-c", window}));
}

QStringList WindowTexts(const VirtualDesktop& desktop, qint64 pid, const QString& title)
{
    // Each line holds a role, a tab and a text. An empty list can also mean that the window was
    // not found.
    const ToolResult texts = desktop.Run(ACCESSIBLE_TEXTS_PROGRAM, {QString::number(pid), title});
    return Succeeds(texts) ? texts.output.split('\n', Qt::SkipEmptyParts) : QStringList();
}

QStringList VisibleWindowsOf(const VirtualDesktop& desktop, qint64 pid)
{
    const ToolResult search = desktop.Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
    // Only `finished` is checked, so a search that ends with another exit code still returns the
    // lines it printed.
    return search.finished ? search.output.split('\n', Qt::SkipEmptyParts) : QStringList();
}

QRect WindowGeometry(const VirtualDesktop& desktop, const QString& window)
{
    const ToolResult info =
        desktop.Run("xwininfo", window == "root" ? QStringList{"-root"} : QStringList{"-id", window});
    if (!Succeeds(info))
        return {};
    // Reads the number after a label, with a sign because a window can lie left of or above the
    // screen. A missing label gives 0.
    const auto value = [&](const char* label) {
        const QRegularExpressionMatch match =
            QRegularExpression(QString(label) + ":\\s+(-?\\d+)").match(info.output);
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"));
}

QMargins FrameExtents(const VirtualDesktop& desktop, const QString& window)
{
    // left, right, top, bottom
    const QStringList sides = WindowProperty(desktop, window, "_NET_FRAME_EXTENTS").split(", ");
    // A window without the property yields an empty text, which splits into one part and ends
    // here.
    if (sides.size() != 4)
        return {};
    // QMargins takes left, top, right, bottom, so the middle two change places: "1, 2, 30, 4"
    // becomes left 1, top 30, right 2, bottom 4.
    return QMargins(sides[0].toInt(), sides[2].toInt(), sides[1].toInt(), sides[3].toInt());
}

QString WindowProperty(const VirtualDesktop& desktop, const QString& window, const QString& property)
{
    const ToolResult result = desktop.Run("xprop", {"-id", window, property});
    // xprop prints the name and type, then " = " and the value. A property that is not set has no
    // such sign in its line, which gives an empty text.
    const qsizetype equals = result.output.indexOf(" = ");
    return Succeeds(result) && equals >= 0 ? result.output.mid(equals + 3).trimmed() : QString();
}

QImage WindowPicture(const VirtualDesktop& desktop, const QString& window)
{
    QTemporaryDir folder;
    const QString path = folder.path() + "/window.png";
    if (!folder.isValid() || !Succeeds(desktop.Run("import", {"-window", window, path})))
        return {};
    // The picture is loaded into memory before the folder is deleted on return. One fixed pixel
    // format lets pictures be compared whatever format the file had.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

bool SetMaximized(const VirtualDesktop& desktop, const QString& window, bool maximized)
{
    return Succeeds(desktop.Run("wmctrl", {"-i", "-r", window, "-b",
                                           QString(maximized ? "add" : "remove") + ",maximized_vert,maximized_horz"}));
}

bool SetAbove(const VirtualDesktop& desktop, const QString& window, bool above)
{
    return Succeeds(desktop.Run("wmctrl", {"-i", "-r", window, "-b", QString(above ? "add" : "remove") + ",above"}));
}

bool Drag(const VirtualDesktop& desktop, const QPoint& from, const QPoint& to)
{
    // Positions are on the screen, not in a window. The stop halfway gives the program a movement
    // with the button held before the pointer reaches its goal, as in a drag by hand.
    const QPoint middle = (from + to) / 2;
    return Succeeds(desktop.Run("xdotool", {"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()),
                                            "mousedown", "1", "mousemove", QString::number(middle.x()),
                                            QString::number(middle.y()), "mousemove", QString::number(to.x()),
                                            QString::number(to.y()), "mouseup", "1"}));
}

bool Eventually(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so it runs at least once even with a timeout of
    // 0, and once more after the last pause. A slow condition can overrun the timeout, as it is
    // never interrupted.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}
