#pragma once
// A window of the tool. It owns the components of its stored definition: its controls
// (placed on it or on its groups) and its non-visual components. It names the fields and
// the event handlers that the definition may bind by name.
//
// Freeing a form, in this order: the window goes from the screen; the controls placed on
// it are freed (windowed ones newest first, then the labels newest first, each with the
// controls placed on it); then its remaining components newest first. An error raised
// while one of those is freed leaves it and the rest as they are, and goes on.

#include "NotifyEvent.h"
#include "ShowRequest.h"
#include "WinControl.h"

#include <QString>

#include <functional>
#include <map>

class FormWidget;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    QString Caption() const;
    void SetCaption(const QString& caption);
    int ClientWidth() const noexcept { return clientWidth_; }
    int ClientHeight() const noexcept { return clientHeight_; }
    void SetClientSize(int width, int height);

    void Show(TShowState state = TShowState::Normal);
    void Hide();
    // A close request: the main window ends the application's message loop (and stays on
    // the screen until the shut-down); another window hides.
    void Close();

    // A field that the definition fills with the component of that name.
    template <class ComponentClass>
    void PublishField(const QString& name, ComponentClass*& field);
    // An event handler that the definition names.
    void PublishMethod(const QString& name, TNotifyEvent method);
    // The handler of that name; empty when the form publishes none.
    TNotifyEvent MethodAddress(const QString& name) const;
    // Fills the published field of the component's name, if there is one; fails when the
    // field is of another class.
    void BindField(TComponent* component);
    // Empties the published field of that name, for a component that goes.
    void ClearField(const QString& name);

    void BeforeDestruction() override;
    void ReadProperty(const QString& property, const QJsonValue& value) override;
    void Loaded() override;

protected:
    void ApplyBounds() override;

private:
    friend class FormWidget;
    void ShownFirstTime();
    void FixSize();

    FormWidget* window_;  // owned as the control's widget
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool singleBorder_ = false;
    bool shownBefore_ = false;
    std::map<QString, std::function<bool(TComponent*)>> fields_;
    std::map<QString, TNotifyEvent> methods_;
};

template <class ComponentClass>
void TForm::PublishField(const QString& name, ComponentClass*& field)
{
    fields_[name.toLower()] = [&field](TComponent* component) {
        auto* typed = dynamic_cast<ComponentClass*>(component);
        field = typed;
        return typed != nullptr;
    };
}
