/*
 * Wraps a QLineEdit as a windowed control; the widget itself holds the text, so reading and
 * setting go straight to it.
 */
#include "Edit.h"

#include "PropertyValues.h"

#include <QJsonValue>
#include <QLineEdit>

TEdit::TEdit(TComponent* owner) : TEdit(owner, std::make_unique<QLineEdit>()) {}

TEdit::TEdit(TComponent* owner, std::unique_ptr<QLineEdit> lineEdit) : TWinControl(owner)
{
    // Taken before the move below, which leaves lineEdit null.
    lineEdit_ = lineEdit.get();
    lineEdit_->setFocusPolicy(Qt::StrongFocus);
    SetWidget(std::move(lineEdit));
}

QString TEdit::Text() const
{
    return lineEdit_->text();
}

void TEdit::SetText(const QString& text)
{
    lineEdit_->setText(text);
}

void TEdit::ReadProperty(const QString& property, const QJsonValue& value)
{
    if (property == QLatin1String("Text"))
        SetText(StringProperty(*this, property, value));
    else
        TWinControl::ReadProperty(property, value);
}
