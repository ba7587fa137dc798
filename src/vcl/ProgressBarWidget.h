#pragma once
// The Qt widget of a progress bar. It shows no text, yet Qt works its percentage text out
// at every new position it is handed; here that text is worked out only for an assistive
// technology that may read it.

#include <QProgressBar>

class ProgressBarWidget : public QProgressBar {
public:
    ProgressBarWidget();
    QString text() const override;
};
