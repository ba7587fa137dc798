#include "ProgressBarWidget.h"

#include <QAccessible>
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
}

QString ProgressBarWidget::text() const
{
    return QAccessible::isActive() ? QProgressBar::text() : QString();
}

void ProgressBarWidget::SetPosition(int position)
{
    if (position == value() || !RepaintsChangedColumnsOnly()) {
        setValue(position);
        return;
    }
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    const int from = FilledEnd(contents, value());
    const int to = FilledEnd(contents, position);
    {
        const WholeRepaintHeld held(*this);
        setValue(position);
    }
    const int margin = height();
    update(std::min(from, to) - margin, 0, std::abs(to - from) + 2 * margin, height());
}

bool ProgressBarWidget::RepaintsChangedColumnsOnly() const
{
    return isVisible() && updatesEnabled() && !isTextVisible() && !invertedAppearance() &&
           layoutDirection() == Qt::LeftToRight && maximum() > minimum() &&
           style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

int ProgressBarWidget::FilledEnd(const QRect& contents, int position) const
{
    const qint64 done = qint64(std::clamp(position, minimum(), maximum())) - minimum();
    return contents.left() + static_cast<int>(done * contents.width() / (qint64(maximum()) - minimum()));
}
