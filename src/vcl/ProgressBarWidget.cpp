/*
 * Keeps the bar's position apart from the value that Qt holds, so that a step which moves no
 * column costs no repaint. SetPosition compares where the filled part ends for Qt's value and for
 * the new position, then either lets Qt lag or sets the value quietly and updates one strip. A
 * paint or a new range first calls HandPositionToQt, because both work from Qt's value. The style
 * check and the contents rectangle are cached until changeEvent, or for the rectangle a new size,
 * makes them stale.
 */
#include "ProgressBarWidget.h"

#include <QAccessible>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <algorithm>
#include <cstdlib>

namespace {
// Holds Qt's own repaint of the whole bar while its value changes. Leaving does not
// repaint, as turning updates back on through setUpdatesEnabled would.
class WholeRepaintHeld {
public:
    explicit WholeRepaintHeld(QWidget& widget) : widget_(widget) { widget_.setAttribute(Qt::WA_UpdatesDisabled, true); }
    ~WholeRepaintHeld() { widget_.setAttribute(Qt::WA_UpdatesDisabled, false); }
    WholeRepaintHeld(const WholeRepaintHeld&) = delete;
    WholeRepaintHeld& operator=(const WholeRepaintHeld&) = delete;

private:
    QWidget& widget_;
};
}  // namespace

ProgressBarWidget::ProgressBarWidget()
{
    setOrientation(Qt::Horizontal);
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
    position_ = value();
}

QString ProgressBarWidget::text() const
{
    return QAccessible::isActive() ? QProgressBar::text() : QString();
}

void ProgressBarWidget::SetPosition(int position)
{
    if (position == position_)
        return;
    position_ = position;
    if (!RepaintsChangedColumnsOnly()) {
        setValue(position);
        return;
    }
    const QRect contents = ContentsRect();
    // Measured from Qt's value, not from the last position, so steps that were kept back add up
    // until together they reach a new column.
    const int from = FilledEnd(contents, value());
    const int to = FilledEnd(contents, position);
    // With an assistive technology listening, Qt's value must still follow, even when nothing
    // visible moves.
    if (from == to && !QAccessible::isActive())
        return;
    {
        const WholeRepaintHeld held(*this);
        setValue(position);
    }
    if (from == to)
        return;
    const int margin = height();
    // For a height of 20, an end moving from column 0 to 3 updates 43 columns from -20; Qt clips
    // the part outside the widget.
    update(std::min(from, to) - margin, 0, std::abs(to - from) + 2 * margin, height());
}

void ProgressBarWidget::SetRange(int minimum, int maximum)
{
    if (minimum == this->minimum() && maximum == this->maximum())
        return;
    // Qt decides from its own value whether the new range resets it, so a lagging one would be
    // judged, and then read back as the position, in place of the current one.
    HandPositionToQt();
    setRange(minimum, maximum);
    position_ = value();
}

void ProgressBarWidget::HandPositionToQt()
{
    if (position_ == value())
        return;
    // During a paint, an ordinary setValue could ask for yet another repaint of the whole bar.
    const WholeRepaintHeld held(*this);
    setValue(position_);
}

void ProgressBarWidget::paintEvent(QPaintEvent* event)
{
    HandPositionToQt();
    QProgressBar::paintEvent(event);
}

void ProgressBarWidget::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
        fusion_.reset();
        contents_.reset();
        break;
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        contents_.reset();
        break;
    default:
        break;
    }
    QProgressBar::changeEvent(event);
}

bool ProgressBarWidget::RepaintsChangedColumnsOnly()
{
    // Refusing an empty range here also keeps FilledEnd from dividing by zero.
    if (!isVisible() || !updatesEnabled() || isTextVisible() || invertedAppearance() ||
        layoutDirection() != Qt::LeftToRight || maximum() <= minimum())
        return false;
    if (!fusion_)
        fusion_ = style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    return *fusion_;
}

QRect ProgressBarWidget::ContentsRect()
{
    if (!contents_ || contentsFor_ != rect()) {
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        contents_ = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
        contentsFor_ = rect();
    }
    return *contents_;
}

int ProgressBarWidget::FilledEnd(const QRect& contents, int position) const
{
    // Worked in 64 bits, since the product and the span can exceed an int. Over 0 to 10000 and a
    // width of 200, positions 100 to 149 end at column 2 and 150 at column 3, counted from the
    // contents' left edge.
    const qint64 done = qint64(std::clamp(position, minimum(), maximum())) - minimum();
    return contents.left() + static_cast<int>(done * contents.width() / (qint64(maximum()) - minimum()));
}
