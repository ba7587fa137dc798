#include "ProgressBar.h"

#include "ProgressBarWidget.h"
#include "PropertyValues.h"

#include <QJsonValue>

#include <algorithm>

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner)
{
    auto bar = std::make_unique<ProgressBarWidget>();
    bar_ = bar.get();
    SetTabStop(false);
    SetWidget(std::move(bar));
    Update();
}

void TProgressBar::SetMin(int min)
{
    min_ = min;
    Update();
}

void TProgressBar::SetMax(int max)
{
    max_ = max;
    Update();
}

void TProgressBar::SetPosition(int position)
{
    position_ = position;
    Update();
}

void TProgressBar::Update()
{
    // Held here rather than by Qt: Qt ignores a value outside the range, and a range
    // without span would make its bar a busy indicator.
    const int high = std::max(min_, max_);
    position_ = std::clamp(position_, min_, high);
    if (high == min_) {
        bar_->SetRange(0, 1);
        bar_->SetPosition(0);
    } else {
        bar_->SetRange(min_, high);
        bar_->SetPosition(position_);
    }
}

void TProgressBar::ReadProperty(const QString& property, const QJsonValue& value)
{
    if (property == QLatin1String("Min")) {
        SetMin(IntegerProperty(*this, property, value));
    } else if (property == QLatin1String("Max")) {
        SetMax(IntegerProperty(*this, property, value));
    } else if (property == QLatin1String("Position")) {
        SetPosition(IntegerProperty(*this, property, value));
    } else if (property == QLatin1String("Step")) {
        SetStep(IntegerProperty(*this, property, value));
    } else if (property == QLatin1String("Smooth")) {
        // The look of the bar is the desktop style's.
        BooleanProperty(*this, property, value);
    } else {
        TWinControl::ReadProperty(property, value);
    }
}
