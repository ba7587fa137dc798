#include "FormWidget.h"

#include "Application.h"
#include "Form.h"

#include <QCloseEvent>

FormWidget::FormWidget(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) {}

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
