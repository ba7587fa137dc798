#pragma once
// What a person does on the desktop, done with the X tools: find a window, bring it to
// the front, type, press keys, click, ask the window manager to close a window, and read
// what a window shows.

#include "VirtualDesktop.h"

#include <QString>
#include <QStringList>

// The first visible window whose title matches the pattern, once one is there; empty when
// none comes within the time.
QString WindowNamed(const VirtualDesktop& desktop, const QString& titlePattern, int timeoutMs = 10000);
// Whether a visible window with such a title is there now.
bool WindowShows(const VirtualDesktop& desktop, const QString& titlePattern);

bool Activate(const VirtualDesktop& desktop, const QString& window);
// Keys as xdotool names them ("Tab", "ctrl+a", "Return"), to the window that has the focus.
bool PressKeys(const VirtualDesktop& desktop, const QStringList& keys);
bool Type(const VirtualDesktop& desktop, const QString& text);
// A left click at a point of the window, in its own coordinates.
bool Click(const VirtualDesktop& desktop, const QString& window, int x, int y);
// Alt+F4 to the active window: the window manager sends it its close request.
bool RequestClose(const VirtualDesktop& desktop, const QString& window);

// The texts inside a window of a process, one "role<tab>text" line per element, as the
// desktop's accessibility service shows them; empty when no such window is there.
QStringList WindowTexts(const VirtualDesktop& desktop, qint64 pid, const QString& title);
