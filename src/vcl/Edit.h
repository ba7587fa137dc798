#pragma once
// A single-line edit box. Entering it from the keyboard selects its whole text; Enter in
// it does nothing.

#include "WinControl.h"

#include <QString>

class QLineEdit;

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    // The box's text, exactly as it stands.
    QString Text() const;
    void SetText(const QString& text);

    void ReadProperty(const QString& property, const QJsonValue& value) override;

protected:
    // For kinds of edit box that bring a widget of their own.
    TEdit(TComponent* owner, std::unique_ptr<QLineEdit> lineEdit);
    QLineEdit* LineEdit() const noexcept { return lineEdit_; }

private:
    QLineEdit* lineEdit_;  // owned as the control's widget
};
