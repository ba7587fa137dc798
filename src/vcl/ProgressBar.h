#pragma once
// A horizontal progress bar over the range Min to Max. Any Max from Min up is taken,
// Min itself included: a bar without span shows nothing filled. A position is taken as
// given and held within the range, so one above Max shows a full bar and one below Min
// an empty bar. It never takes the focus.

#include "WinControl.h"

class ProgressBarWidget;

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* owner);

    int Min() const noexcept { return min_; }
    int Max() const noexcept { return max_; }
    void SetMin(int min);
    void SetMax(int max);
    // The position within the range.
    int Position() const noexcept { return position_; }
    void SetPosition(int position);
    int Step() const noexcept { return step_; }
    void SetStep(int step) { step_ = step; }

    void ReadProperty(const QString& property, const QJsonValue& value) override;

private:
    void Update();

    ProgressBarWidget* bar_;  // owned as the control's widget
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
};
