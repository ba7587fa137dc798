#pragma once
// A control with a window of its own, which can hold other controls and take the
// keyboard focus. It lists the controls placed on it in two lists, the windowed ones and
// the others, each in creation order; freeing it frees them first: the windowed ones
// newest first, then the others newest first.

#include "Control.h"

#include <vector>

class TWinControl : public TControl {
public:
    using TControl::TControl;
    ~TWinControl() override;

    bool IsWindowed() const noexcept override { return true; }

    // The controls placed on this one: the non-windowed ones first, then the windowed.
    int ControlCount() const noexcept;
    TControl* FirstWindowedControl() const noexcept;

    int TabOrder() const noexcept { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }
    bool TabStop() const noexcept { return tabStop_; }
    void SetTabStop(bool tabStop);
    // Whether the keyboard can stop at the control: a tab stop, shown and enabled.
    bool CanTabTo() const;
    // The windowed controls on this one, in tab order.
    std::vector<TWinControl*> TabList() const;
    // The first control in tab order, on this one or on a control placed on it, that the
    // keyboard can stop at; null when there is none.
    TWinControl* FirstTabStop() const;

    // The widget that the controls placed on this one sit on.
    virtual QWidget* ClientWidget() const;

    void ReadProperty(const QString& property, const QJsonValue& value) override;
    // Chains the keyboard's tab order of the windowed controls placed on this one.
    void Loaded() override;

protected:
    void FreeChildControls() noexcept;
    void FontChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control) noexcept;

    std::vector<TControl*> controls_;           // non-windowed, in creation order
    std::vector<TWinControl*> windowed_;        // in creation order
    int tabOrder_ = -1;
    bool tabStop_ = true;
};
