#include "LabelWidget.h"

#include <QEvent>
#include <QPainter>

LabelWidget::LabelWidget()
{
    setFocusPolicy(Qt::NoFocus);
    // The whole box is filled at every paint, so what lies behind it need not be drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelWidget::SetText(const QString& text, Qt::Alignment alignment)
{
    if (text != text_)
        layout_.reset();
    text_ = text;
    alignment_ = alignment;
    // What a screen reader (and the desktop tests) read of the label.
    setAccessibleName(text);
    update();
}

QSize LabelWidget::TextSize()
{
    return Layout().Size();
}

const LabelTextLayout& LabelWidget::Layout()
{
    if (!layout_)
        layout_.emplace(text_, font());
    return *layout_;
}

void LabelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        layout_.reset();
    QWidget::changeEvent(event);
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QWidget* parent = parentWidget();
    // The box is filled first, so an earlier label that this one overlaps is hidden here.
    painter.fillRect(rect(), (parent ? parent : this)->palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    Layout().Draw(painter, rect(), alignment_);
}
