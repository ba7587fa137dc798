#include "LabelWidget.h"

#include "LabelAccessible.h"

#include <QEvent>
#include <QPainter>

namespace {
// Text that lays out exactly as the font's metrics measure it: one line of Latin letters,
// digits and signs, without tab or mnemonic. Other scripts may shape differently in a
// laid-out line, so they are measured by their layout.
bool IsPlain(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0300 || c == QLatin1Char('&') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
            c == QLatin1Char('\n'))
            return false;
    }
    return true;
}
}  // namespace

LabelWidget::LabelWidget()
{
    setFocusPolicy(Qt::NoFocus);
    // The whole box is filled at every paint, so what lies behind it need not be drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ServeLabelNames();
}

void LabelWidget::SetText(const QString& text, Qt::Alignment alignment)
{
    if (text != text_) {
        layout_.reset();
        plainWidth_.reset();
    }
    text_ = text;
    alignment_ = alignment;
    LabelNameChanged(this);
    RequestPaint();
}

// Any number of requests before the next paint come to one paint of the whole box, and a
// run changes its captions several times a frame: each request costs Qt its region
// bookkeeping, so only the first is made. Qt takes no request from a box that is not on the
// screen, and paints it whole when it comes back.
void LabelWidget::RequestPaint()
{
    if (paintRequested_)
        return;
    update();
    paintRequested_ = isVisible() && updatesEnabled();
}

QSize LabelWidget::TextSize()
{
    if (!IsPlain(text_))
        return Layout().Size();
    return {PlainWidth(), Metrics().height()};
}

int LabelWidget::PlainWidth()
{
    if (!plainWidth_)
        plainWidth_ = Metrics().horizontalAdvance(text_.isEmpty() ? QStringLiteral(" ") : text_);
    return *plainWidth_;
}

const LabelTextLayout& LabelWidget::Layout()
{
    if (!layout_)
        layout_.emplace(text_, font());
    return *layout_;
}

const QFontMetrics& LabelWidget::Metrics()
{
    if (!metrics_)
        metrics_.emplace(font());
    return *metrics_;
}

void LabelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        layout_.reset();
        metrics_.reset();
        plainWidth_.reset();
    }
    QWidget::changeEvent(event);
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    paintRequested_ = false;
    QPainter painter(this);
    const QWidget* parent = parentWidget();
    // The box is filled first, so an earlier label that this one overlaps is hidden here.
    painter.fillRect(rect(), (parent ? parent : this)->palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    if (IsPlain(text_))
        DrawPlain(painter);
    else
        Layout().Draw(painter, rect(), alignment_);
}

// Places the run as the line layout places its one line: aligned by its measured width,
// its baseline the font's ascent below the box's top edge.
void LabelWidget::DrawPlain(QPainter& painter)
{
    if (text_.isEmpty())
        return;
    const QRect box = rect();
    int left = box.left();
    if (alignment_ & Qt::AlignRight)
        left = box.right() + 1 - PlainWidth();
    else if (alignment_ & Qt::AlignHCenter)
        left = box.left() + (box.width() - PlainWidth()) / 2;
    painter.drawText(QPointF(left, box.top() + QFontMetricsF(font()).ascent()), text_);
}
