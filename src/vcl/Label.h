#pragma once
// A text on its parent, without a window of its own and never taking the focus. It fills
// its box with its parent's colour and draws its caption by the label text rules. An
// auto-size label takes the size of its caption whenever the caption or the font
// changes; a right-aligned one keeps its right edge when it does.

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

private:
    void AdjustBounds();

    LabelWidget* view_;  // owned as the control's widget
    QString caption_;
    bool autoSize_ = true;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};
