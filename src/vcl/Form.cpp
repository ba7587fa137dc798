/*
 * Runs a form as a window whose place is that of the outer frame and whose size is that of the
 * client area. It also holds two tables looked up by lower-case name: handlers that events can be
 * wired to, and setters for the fields that point at the form's components. A form starts hidden;
 * BeforeDestruction takes down its window and controls before its other components.
 */
#include "Form.h"

#include "Application.h"
#include "FormWidget.h"
#include "PropertyValues.h"

#include <QJsonValue>

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    auto window = std::make_unique<FormWidget>(this);
    window_ = window.get();
    // No widget is set yet, so this only records the state. window_ must be filled before
    // SetWidget, which calls this class's ApplyBounds.
    SetVisible(false);
    SetWidget(std::move(window));
}

TForm::~TForm()
{
    window_->Detach();
    // The controls go while the form is still whole; its widget goes after them.
    FreeChildControls();
    if (Application)
        Application->FormDestroyed(this);
}

QString TForm::Caption() const
{
    return window_->windowTitle();
}

void TForm::SetCaption(const QString& caption)
{
    window_->setWindowTitle(caption);
}

void TForm::SetClientSize(int width, int height)
{
    // Both sizes are kept because a definition gives them one at a time: ClientWidth 400 goes in
    // with the stored height, then ClientHeight 300 with the stored 400, which ends at 400 by 300.
    clientWidth_ = width;
    clientHeight_ = height;
    if (singleBorder_)
        FixSize();
    else
        window_->resize(width, height);
}

void TForm::FixSize()
{
    window_->KeepNormalSize(QSize(clientWidth_, clientHeight_));
}

void TForm::ApplyBounds()
{
    // A form's place is that of its outer frame; its size is set by its client area.
    window_->move(Left(), Top());
}

void TForm::Show(TShowState state)
{
    // For a form without a parent this only records the flag; the calls below put the window up.
    SetVisible(true);
    switch (state) {
    case TShowState::Maximized:
        window_->showMaximized();
        break;
    case TShowState::Minimized:
        window_->showMinimized();
        break;
    case TShowState::Normal:
        window_->showNormal();
        break;
    }
}

void TForm::Hide()
{
    SetVisible(false);
    window_->hide();
}

void TForm::Close()
{
    // Closing the main form ends the application; another form is only hidden and can be shown
    // again.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}

void TForm::ShownFirstTime()
{
    if (shownBefore_)
        return;
    // Never reset, so later showings leave the focus alone.
    shownBefore_ = true;
    if (TWinControl* first = FirstTabStop())
        first->Widget()->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm::PublishMethod(const QString& name, TNotifyEvent method)
{
    methods_[name.toLower()] = std::move(method);
}

TNotifyEvent TForm::MethodAddress(const QString& name) const
{
    const auto it = methods_.find(name.toLower());
    // An unknown name gives an empty handler, not an error.
    return it == methods_.end() ? TNotifyEvent() : it->second;
}

void TForm::BindField(TComponent* component)
{
    const auto it = fields_.find(component->Name().toLower());
    // A name without a field is passed over; a setter returns false when its field cannot take the
    // component.
    if (it != fields_.end() && !it->second(component))
        FieldOfAnotherClass(*this, *component);
}

void TForm::ClearField(const QString& name)
{
    const auto it = fields_.find(name.toLower());
    if (it != fields_.end())
        it->second(nullptr);
}

void TForm::BeforeDestruction()
{
    window_->hide();
    window_->DestroyNativeWindow();
    FreeChildControls();
    try {
        FreeComponentsNewestFirst();
    } catch (...) {
        // When freeing a component fails, this runs before the error goes on to the caller.
        AbandonComponents();
        throw;
    }
}

void TForm::ReadProperty(const QString& property, const QJsonValue& value)
{
    if (property == QLatin1String("Caption")) {
        SetCaption(StringProperty(*this, property, value));
    } else if (property == QLatin1String("ClientWidth")) {
        SetClientSize(IntegerProperty(*this, property, value), clientHeight_);
    } else if (property == QLatin1String("ClientHeight")) {
        SetClientSize(clientWidth_, IntegerProperty(*this, property, value));
    } else if (property == QLatin1String("BorderStyle")) {
        const QString style = StringProperty(*this, property, value);
        if (style == QLatin1String("bsSingle"))
            singleBorder_ = true;
        else if (style == QLatin1String("bsSizeable"))
            singleBorder_ = false;
        else
            InvalidPropertyValue(*this, property);
        // The size is applied again under the new style, as it may have been read before
        // BorderStyle.
        SetClientSize(clientWidth_, clientHeight_);
    } else if (property == QLatin1String("Color")) {
        // The face colour of the desktop's palette is the window's own already.
        if (StringProperty(*this, property, value) != QLatin1String("clBtnFace"))
            InvalidPropertyValue(*this, property);
    } else if (property == QLatin1String("PixelsPerInch") || property == QLatin1String("TextHeight")) {
        // The design resolution: Qt's device-independent pixels scale the window on a
        // screen of another resolution.
        IntegerProperty(*this, property, value);
    } else {
        TWinControl::ReadProperty(property, value);
    }
}

void TForm::Loaded()
{
    TWinControl::Loaded();
    if (singleBorder_)
        FixSize();
}
