#include "ProgressBarWidget.h"

#include <QAccessible>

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
