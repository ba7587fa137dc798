/*
 * Looks after the controls placed on a windowed control: their freeing, their tab order and the
 * font they take from it. Freeing relies on each child's destructor reaching RemoveControl,
 * because the loops end only when the lists have shrunk to nothing. TabList gives the order for
 * both FirstTabStop and Loaded, so the first stop and the keyboard's chain agree.
 */
#include "WinControl.h"

#include "LinkedLists.h"
#include "PropertyValues.h"

#include <QJsonValue>
#include <QWidget>

#include <algorithm>
#include <climits>

TWinControl::~TWinControl()
{
    // Has to happen in the destructor's body, while the two lists that the children take
    // themselves off still exist.
    FreeChildControls();
}

void TWinControl::FreeChildControls() noexcept
{
    // Each control takes itself off these lists as it goes.
    while (!windowed_.empty())
        delete windowed_.back();
    while (!controls_.empty())
        delete controls_.back();
}

void TWinControl::InsertControl(TControl* control)
{
    if (control->IsWindowed())
        AddLink(windowed_, static_cast<TWinControl*>(control));
    else
        AddLink(controls_, control);
}

void TWinControl::RemoveControl(TControl* control) noexcept
{
    // Called from the control's destructor, where its kind can no longer be asked.
    RemoveLink(controls_, control);
    RemoveLink(windowed_, control);
}

int TWinControl::ControlCount() const noexcept
{
    return static_cast<int>(controls_.size() + windowed_.size());
}

TControl* TWinControl::FirstWindowedControl() const noexcept
{
    return windowed_.empty() ? nullptr : windowed_.front();
}

QWidget* TWinControl::ClientWidget() const
{
    return Widget();
}

void TWinControl::SetTabStop(bool tabStop)
{
    tabStop_ = tabStop;
}

bool TWinControl::CanTabTo() const
{
    return tabStop_ && Widget() && Widget()->isEnabled() && Visible();
}

std::vector<TWinControl*> TWinControl::TabList() const
{
    std::vector<TWinControl*> list = windowed_;
    // A control without a stored place in the order comes after those with one.
    std::stable_sort(list.begin(), list.end(), [](const TWinControl* a, const TWinControl* b) {
        // Stored places 2, none, 0 sort as 0, 2, none; equal places keep their creation order
        // because the sort is stable.
        const auto key = [](const TWinControl* c) { return c->tabOrder_ < 0 ? INT_MAX : c->tabOrder_; };
        return key(a) < key(b);
    });
    return list;
}

TWinControl* TWinControl::FirstTabStop() const
{
    for (TWinControl* control : TabList()) {
        // Goes depth first: the control itself, then what is placed on it, then its next sibling.
        // A control that is no stop itself is still searched.
        if (control->CanTabTo())
            return control;
        if (TWinControl* inner = control->FirstTabStop())
            return inner;
    }
    return nullptr;
}

void TWinControl::Loaded()
{
    TControl::Loaded();
    const std::vector<TWinControl*> list = TabList();
    // Links neighbours, so four controls make three links. Written as i + 1 because size() - 1
    // would wrap round for an empty list.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        QWidget::setTabOrder(list[i]->Widget(), list[i + 1]->Widget());
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    for (TControl* control : controls_)
        if (control->ParentFont())
            control->ApplyFont(Font());
    for (TWinControl* control : windowed_)
        if (control->ParentFont())
            control->ApplyFont(Font());
}

void TWinControl::ReadProperty(const QString& property, const QJsonValue& value)
{
    if (property == QLatin1String("TabOrder"))
        SetTabOrder(IntegerProperty(*this, property, value));
    else if (property == QLatin1String("TabStop"))
        SetTabStop(BooleanProperty(*this, property, value));
    else
        TControl::ReadProperty(property, value);
}
