#pragma once
// A text on its parent, without a window of its own and never taking the focus. It fills
// its box with its parent's colour and draws its caption by the label text rules. An
// auto-size label takes the size of its caption whenever the caption or the font
// changes; a right-aligned one keeps its right edge when it does.
//
// A running transfer gives its labels new captions a thousand times a second and more,
// while its window paints at most once a frame, and measuring a caption means shaping its
// text. So on a paced window on the screen a new caption is measured only when it is
// needed: right before the window next paints, or when the label's bounds are read,
// whichever comes first; until then the Qt widget keeps its earlier geometry.

#include "Control.h"

#include <QString>

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class LabelWidget;

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    const QString& Caption() const noexcept { return caption_; }
    // The caption ends at its first NUL character.
    void SetCaption(const QString& caption);
    bool AutoSize() const noexcept { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TAlignment alignment);

    void ReadProperty(const QString& property, const QJsonValue& value) override;
    void Loaded() override;

protected:
    void FontChanged() override;
    void SettleBounds() const noexcept override;

private:
    void AdjustBounds();
    void AdjustBoundsWhenNeeded();

    LabelWidget* view_;  // owned as the control's widget
    QString caption_;
    bool autoSize_ = true;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    // Bounds are worked out lazily from const readers, hence mutable.
    mutable bool boundsPending_ = false;
    bool measureBeforePaint_ = false;  // the window's pacer holds a preparation of this label
};
