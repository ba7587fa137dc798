#pragma once
// A component that shows on the screen: its place and size in its parent's client area,
// its font and the Qt widget that draws it. The control owns its widget; freeing the
// control frees the widget with it.

#include "Component.h"

#include <QFont>

#include <memory>

class QWidget;
class TWinControl;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const noexcept { return parent_; }
    // Places the control on the parent (which lists it among its controls), or takes it
    // off when the parent is null.
    void SetParent(TWinControl* parent);
    virtual bool IsWindowed() const noexcept { return false; }

    int Left() const noexcept
    {
        SettleBounds();
        return left_;
    }
    int Top() const noexcept
    {
        SettleBounds();
        return top_;
    }
    int Width() const noexcept
    {
        SettleBounds();
        return width_;
    }
    int Height() const noexcept
    {
        SettleBounds();
        return height_;
    }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const noexcept { return visible_; }
    void SetVisible(bool visible);

    const QFont& Font() const noexcept { return font_; }
    // A font of the control's own: it no longer follows its parent's.
    void SetFont(const QFont& font);
    bool ParentFont() const noexcept { return parentFont_; }
    void SetParentFont(bool parentFont);

    QWidget* Widget() const noexcept { return widget_.get(); }

    void ReadProperty(const QString& property, const QJsonValue& value) override;

protected:
    // Called once by the derived class's constructor.
    void SetWidget(std::unique_ptr<QWidget> widget);
    // Puts the stored bounds on the widget.
    virtual void ApplyBounds();
    // Brings the bounds up to date where a control works them out only when they are needed.
    virtual void SettleBounds() const noexcept {}
    virtual void FontChanged() {}

private:
    friend class TWinControl;
    void ApplyFont(const QFont& font);

    std::unique_ptr<QWidget> widget_;
    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool parentFont_ = true;
    QFont font_;
};
