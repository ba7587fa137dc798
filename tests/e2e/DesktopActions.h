#pragma once
// What a person does on the desktop, done with the X tools: find a window, bring it to
// the front, move it, type, press keys, click, ask the window manager to close a window,
// and read what a window shows.

#include "VirtualDesktop.h"

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

// The first visible window whose title matches the pattern, once one is there; empty when
// none comes within the time.
QString WindowNamed(const VirtualDesktop& desktop, const QString& titlePattern, int timeoutMs = 30000);
// Whether a visible window with such a title is there now.
bool WindowShows(const VirtualDesktop& desktop, const QString& titlePattern);

bool Activate(const VirtualDesktop& desktop, const QString& window);
// Asks the window manager to move a window to that point of the screen.
bool Move(const VirtualDesktop& desktop, const QString& window, int x, int y);

// Keys as xdotool names them ("Tab", "ctrl+a", "Return"), to the window that has the focus.
bool PressKeys(const VirtualDesktop& desktop, const QStringList& keys);
bool Type(const VirtualDesktop& desktop, const QString& text);
// A left click at a point of the window, in its own coordinates.
bool Click(const VirtualDesktop& desktop, const QString& window, int x, int y);
// Asks the window manager to close the window, as the close button of its title bar does:
// the window manager sends the window its close request.
bool RequestClose(const VirtualDesktop& desktop, const QString& window);

// The texts inside a window of a process, one "role<tab>text" line per element, as the
// desktop's accessibility service shows them; empty when no such window is there.
QStringList WindowTexts(const VirtualDesktop& desktop, qint64 pid, const QString& title);

// The visible windows of a process, by the process id that they carry.
QStringList VisibleWindowsOf(const VirtualDesktop& desktop, qint64 pid);
// Where a window's inside lies on the screen ("root": the screen); empty when it cannot be found.
QRect WindowGeometry(const VirtualDesktop& desktop, const QString& window);
// What the window manager's frame adds on each side, as it tells the window.
QMargins FrameExtents(const VirtualDesktop& desktop, const QString& window);
// The values of a window property as xprop prints them after "=", or empty.
QString WindowProperty(const VirtualDesktop& desktop, const QString& window, const QString& property);
// What the window shows now, as read from the screen.
QImage WindowPicture(const VirtualDesktop& desktop, const QString& window);
// Asks the window manager to maximise the window both ways, or to undo it.
bool SetMaximized(const VirtualDesktop& desktop, const QString& window, bool maximized);
// Asks the window manager to keep the window above the others, or to stop; a request
// that it answers in the window's state, after whatever it was sent before.
bool SetAbove(const VirtualDesktop& desktop, const QString& window, bool above);
// Presses the left button at one point of the screen, moves to another and lets go.
bool Drag(const VirtualDesktop& desktop, const QPoint& from, const QPoint& to);

// Asks again and again until the condition holds; false when it still fails after that long.
bool Eventually(const std::function<bool()>& condition, int timeoutMs = 10000);
