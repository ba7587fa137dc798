#pragma once
// The frame that the window manager puts around a top-level window. A file of this
// platform's calls.

#include <QMargins>

class QWidget;

// What the frame adds on each side of the shown window, as the window manager tells the
// window; none before it does, or on a platform without such frames.
QMargins WindowFrameExtents(const QWidget& window);
