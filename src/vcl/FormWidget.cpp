#include "FormWidget.h"

#include "Application.h"
#include "Form.h"
#include "FramePacer.h"

#include <QCloseEvent>
#include <QTimer>

FormWidget::FormWidget(TForm* form) : QWidget(nullptr, Qt::Window), form_(form)
{
    FramePacer::Instance().Pace(this);
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The window stays; what a close request does is the form's to say.
    event->ignore();
    if (form_)
        CallGuarded([this] { form_->Close(); });
}

void FormWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (form_)
        form_->ShownFirstTime();
}

void FormWidget::KeepNormalSize(const QSize& size)
{
    normalSize_ = size;
    setMinimumSize(size);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(size);
}

void FormWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!normalSize_.isValid() || size() == normalSize_ || putBackPending_)
        return;
    // A maximise comes as a new state and a new size, in either order: both are in when
    // the events at hand have been handled.
    putBackPending_ = true;
    QTimer::singleShot(0, this, [this] {
        putBackPending_ = false;
        PutBackNormalSize();
    });
}

void FormWidget::PutBackNormalSize()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    if (size() != normalSize_)
        resize(normalSize_);
}
