/*
 * Keeps the caption in the Qt widget alone, and leaves every setting other than Caption to
 * TWinControl.
 */
#include "GroupBox.h"

#include "GroupBoxWidget.h"
#include "PropertyValues.h"

#include <QJsonValue>

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner)
{
    auto group = std::make_unique<GroupBoxWidget>();
    // The plain pointer is taken before SetWidget receives the ownership; after the move `group`
    // is empty.
    group_ = group.get();
    SetTabStop(false);
    SetWidget(std::move(group));
}

QString TGroupBox::Caption() const
{
    return group_->Title();
}

void TGroupBox::SetCaption(const QString& caption)
{
    group_->SetTitle(caption);
}

void TGroupBox::ReadProperty(const QString& property, const QJsonValue& value)
{
    if (property == QLatin1String("Caption"))
        SetCaption(StringProperty(*this, property, value));
    else
        TWinControl::ReadProperty(property, value);
}
