#pragma once
// A push button. A click comes from the mouse, or from Space or Enter while the button
// has the focus; the click handler runs inside the default error handling.

#include "EventTarget.h"
#include "NotifyEvent.h"
#include "WinControl.h"

#include <QString>

class QPushButton;

class TButton : public TWinControl, public TEventTarget {
public:
    explicit TButton(TComponent* owner);

    QString Caption() const;
    void SetCaption(const QString& caption);
    const TNotifyEvent& OnClick() const noexcept { return onClick_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // What a click does: runs the click handler.
    void Click();

    void ReadProperty(const QString& property, const QJsonValue& value) override;
    void SetEvent(const QString& event, TNotifyEvent handler) override;

private:
    QPushButton* button_;  // owned as the control's widget
    TNotifyEvent onClick_;
};
