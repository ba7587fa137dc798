/*
 * Keeps a control's bounds, font and visibility in its own fields and copies them to the Qt widget
 * once there is one, so they can be set before it exists. Placing the control on a parent lists it
 * there, moves the widget into the parent's client widget and then applies bounds and visibility
 * again, and the parent's font if the control follows it. ReadProperty feeds a form definition's
 * values through the same setters.
 */
#include "Control.h"

#include "PropertyValues.h"
#include "WinControl.h"

#include <QJsonValue>
#include <QWidget>

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl()
{
    if (parent_)
        parent_->RemoveControl(this);
}

void TControl::SetWidget(std::unique_ptr<QWidget> widget)
{
    widget_ = std::move(widget);
    // The font and bounds stored so far reach the new widget here; visibility waits for SetParent,
    // as a widget without a parent would show as a window.
    widget_->setFont(font_);
    ApplyBounds();
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    if (parent_)
        parent_->RemoveControl(this);
    parent_ = parent;
    if (!parent_) {
        widget_->hide();
        widget_->setParent(nullptr);
        return;
    }
    parent_->InsertControl(this);
    // Qt hides a widget when its parent changes, so setVisible has to follow at the end.
    widget_->setParent(parent_->ClientWidget());
    if (!IsWindowed()) {
        // Labels lie under the windowed controls and over the labels made before them.
        if (TControl* firstWindowed = parent_->FirstWindowedControl())
            widget_->stackUnder(firstWindowed->Widget());
    }
    if (parentFont_)
        ApplyFont(parent_->Font());
    ApplyBounds();
    widget_->setVisible(visible_);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyBounds();
}

void TControl::ApplyBounds()
{
    if (widget_)
        widget_->setGeometry(left_, top_, width_, height_);
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    // Without a parent, showing is only recorded and SetParent applies it later; hiding takes
    // effect at once.
    if (widget_ && (parent_ || !visible))
        widget_->setVisible(visible);
}

void TControl::SetFont(const QFont& font)
{
    parentFont_ = false;
    ApplyFont(font);
}

void TControl::SetParentFont(bool parentFont)
{
    // Switching off keeps the current font; switching on without a parent takes effect when one is
    // set.
    parentFont_ = parentFont;
    if (parentFont_ && parent_)
        ApplyFont(parent_->Font());
}

void TControl::ApplyFont(const QFont& font)
{
    font_ = font;
    if (widget_)
        widget_->setFont(font_);
    FontChanged();
}

void TControl::ReadProperty(const QString& property, const QJsonValue& value)
{
    if (property == QLatin1String("Left"))
        SetBounds(IntegerProperty(*this, property, value), top_, width_, height_);
    else if (property == QLatin1String("Top"))
        SetBounds(left_, IntegerProperty(*this, property, value), width_, height_);
    else if (property == QLatin1String("Width"))
        SetBounds(left_, top_, IntegerProperty(*this, property, value), height_);
    else if (property == QLatin1String("Height"))
        SetBounds(left_, top_, width_, IntegerProperty(*this, property, value));
    else if (property == QLatin1String("Visible"))
        SetVisible(BooleanProperty(*this, property, value));
    else if (property == QLatin1String("Font"))
        SetFont(FontProperty(*this, property, value, font_));
    else if (property == QLatin1String("ParentFont"))
        SetParentFont(BooleanProperty(*this, property, value));
    else
        TComponent::ReadProperty(property, value);
}
