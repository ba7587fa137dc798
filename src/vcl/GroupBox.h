#pragma once
// A frame with a caption that holds other controls; it never takes the focus.

#include "WinControl.h"

#include <QString>

class GroupBoxWidget;

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);

    QString Caption() const;
    void SetCaption(const QString& caption);

    void ReadProperty(const QString& property, const QJsonValue& value) override;

private:
    GroupBoxWidget* group_;  // owned as the control's widget
};
