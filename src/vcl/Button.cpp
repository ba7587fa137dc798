/*
 * Puts a Qt push button behind a form control and routes its clicks to a stored handler. Mouse,
 * Space and Enter all end in Qt's clicked signal, whose slot runs Click() under CallGuarded(), so
 * a handler's error does not pass into Qt's event code. The form definition supplies the caption
 * and the handler through ReadProperty() and SetEvent().
 */
#include "Button.h"

#include "Application.h"
#include "PropertyValues.h"

#include <QJsonValue>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Enter clicks the button that has the focus, as Space does; the window has no default
// button, so Enter elsewhere clicks nothing.
class PushButtonWidget : public QPushButton {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The Enter key of the number pad carries KeypadModifier, so that one is masked out; with
        // Shift, Ctrl or Alt held the key goes to Qt's own handling.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    auto button = std::make_unique<PushButtonWidget>();
    // Taken before SetWidget() below receives the ownership.
    button_ = button.get();
    button_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { CallGuarded([this] { Click(); }); });
    SetWidget(std::move(button));
}

QString TButton::Caption() const
{
    return button_->text();
}

void TButton::SetCaption(const QString& caption)
{
    button_->setText(caption);
}

void TButton::Click()
{
    // A button without a handler ignores the click. A direct call of Click() is not guarded, so
    // the handler's error reaches that caller.
    if (onClick_)
        onClick_(this);
}

void TButton::ReadProperty(const QString& property, const QJsonValue& value)
{
    if (property == QLatin1String("Caption")) {
        SetCaption(StringProperty(*this, property, value));
    } else if (property == QLatin1String("Default") || property == QLatin1String("Cancel")) {
        // The window has neither a default nor a cancel button.
        if (BooleanProperty(*this, property, value))
            InvalidPropertyValue(*this, property);
    } else {
        TWinControl::ReadProperty(property, value);
    }
}

void TButton::SetEvent(const QString& event, TNotifyEvent handler)
{
    if (event != QLatin1String("OnClick"))
        PropertyDoesNotExist(*this, event);
    SetOnClick(std::move(handler));
}
