/*
 * Passes a new caption to the widget at once but may put off measuring it. While a measurement is
 * outstanding boundsPending_ is set, and either the pacer's preparation or a read of the bounds
 * settles it through SettleBounds. Changes of font, alignment or auto-size, and the end of
 * loading, measure straight away, which also settles anything pending.
 */
#include "Label.h"

#include "FramePacer.h"
#include "LabelText.h"
#include "LabelWidget.h"
#include "PropertyValues.h"

#include <QAccessible>
#include <QJsonValue>

namespace {

Qt::Alignment QtAlignment(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::taRightJustify:
        return Qt::AlignRight;
    case TAlignment::taCenter:
        return Qt::AlignHCenter;
    case TAlignment::taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner)
{
    auto view = std::make_unique<LabelWidget>();
    view_ = view.get();
    SetWidget(std::move(view));
}

void TLabel::SetCaption(const QString& caption)
{
    const qsizetype nul = caption.indexOf(QChar(0));
    const QString text = nul < 0 ? caption : caption.left(nul);
    // An unchanged caption costs neither a repaint nor a measurement.
    if (text == caption_)
        return;
    caption_ = text;
    view_->SetText(caption_, QtAlignment(alignment_));
    AdjustBoundsWhenNeeded();
}

void TLabel::AdjustBoundsWhenNeeded()
{
    if (!autoSize_)
        return;
    // Nothing paints a label that is not on the screen, and an assistive technology reads
    // its place from the widget at once.
    if (!view_->isVisible() || QAccessible::isActive()) {
        AdjustBounds();
        return;
    }
    boundsPending_ = true;
    // One preparation serves any number of captions until the next paint, since it measures the
    // text that the widget holds by then.
    if (measureBeforePaint_)
        return;
    measureBeforePaint_ = FramePacer::Instance().BeforeNextPaint(view_, [this] {
        // Reset even when a reader has already settled the bounds, so that the next caption can
        // ask for a preparation again.
        measureBeforePaint_ = false;
        SettleBounds();
    });
    // The window is not paced, so no preparation will come and the label is measured now.
    if (!measureBeforePaint_)
        AdjustBounds();
}

void TLabel::SettleBounds() const noexcept
{
    if (boundsPending_)
        const_cast<TLabel*>(this)->AdjustBounds();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    view_->SetText(caption_, QtAlignment(alignment_));
    AdjustBounds();
}

void TLabel::FontChanged()
{
    TControl::FontChanged();
    AdjustBounds();
}

void TLabel::Loaded()
{
    TControl::Loaded();
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    // Cleared before Left, Top and Width are read below: reading bounds settles pending ones,
    // which would lead back into this method.
    boundsPending_ = false;
    if (!autoSize_)
        return;
    const QSize size = view_->TextSize();
    // A right-aligned label at 100 with width 50 whose new text is 30 wide moves to 120, so its
    // right edge stays at 150. Other alignments, the centred one included, keep the left edge.
    const int left = alignment_ == TAlignment::taRightJustify ? Left() + Width() - size.width() : Left();
    SetBounds(left, Top(), size.width(), size.height());
}

void TLabel::ReadProperty(const QString& property, const QJsonValue& value)
{
    if (property == QLatin1String("Caption")) {
        SetCaption(StringProperty(*this, property, value));
    } else if (property == QLatin1String("AutoSize")) {
        SetAutoSize(BooleanProperty(*this, property, value));
    } else if (property == QLatin1String("Alignment")) {
        const QString alignment = StringProperty(*this, property, value);
        if (alignment == QLatin1String("taLeftJustify"))
            SetAlignment(TAlignment::taLeftJustify);
        else if (alignment == QLatin1String("taRightJustify"))
            SetAlignment(TAlignment::taRightJustify);
        else if (alignment == QLatin1String("taCenter"))
            SetAlignment(TAlignment::taCenter);
        else
            InvalidPropertyValue(*this, property);
    } else {
        TControl::ReadProperty(property, value);
    }
}
