/*
 * Draws the frame first and the caption over it, and asks for a repaint whenever the title is set.
 */
#include "GroupBoxWidget.h"

#include <QPainter>
#include <qdrawutil.h>

GroupBoxWidget::GroupBoxWidget()
{
    setFocusPolicy(Qt::NoFocus);
}

void GroupBoxWidget::SetTitle(const QString& title)
{
    title_ = title;
    update();
}

void GroupBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // With a text height of 16, the frame's top line starts 8 pixels down, level with the
    // caption's middle.
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1);
    if (title_.isEmpty())
        return;
    const QRect caption(8, 0, metrics.horizontalAdvance(title_) + 2, metrics.height());
    // Wipes out the frame line behind the caption; the box is 2 pixels wider than the text, which
    // starts 1 pixel in.
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title_);
}
