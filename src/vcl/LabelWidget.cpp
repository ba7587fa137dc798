#include "LabelWidget.h"

#include "LabelText.h"

#include <QPainter>

LabelWidget::LabelWidget()
{
    setFocusPolicy(Qt::NoFocus);
}

void LabelWidget::SetText(const QString& text, Qt::Alignment alignment)
{
    text_ = text;
    alignment_ = alignment;
    update();
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QWidget* parent = parentWidget();
    // The box is filled first, so an earlier label that this one overlaps is hidden here.
    painter.fillRect(rect(), (parent ? parent : this)->palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    DrawLabelText(painter, rect(), text_, font(), alignment_);
}
