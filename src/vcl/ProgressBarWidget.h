#pragma once
// The Qt widget of a progress bar. It shows no text, yet Qt works its percentage text out
// at every new position it is handed; here that text is worked out only for an assistive
// technology that may read it.
//
// Qt repaints the whole bar at every visible step of its position. A run steps it a
// thousand times a second and more, and the Fusion style draws the bar with antialiased
// shapes, so that whole repaint was the costliest part of every frame. Fusion draws the
// filled part from pieces fixed to the bar's left edge (a vertical gradient, stripes at
// fixed places, a rounded end), so a new position changes only the columns that the
// filled part's end passes over: under Fusion, left to right, those columns are
// repainted, with a margin of the bar's height on either side. Any other style, or a bar
// drawn right to left, is repainted whole as Qt does.

#include <QProgressBar>

class ProgressBarWidget : public QProgressBar {
public:
    ProgressBarWidget();
    QString text() const override;
    // The new position within the range; its value, accessible value included, is current at once.
    void SetPosition(int position);

private:
    bool RepaintsChangedColumnsOnly() const;
    // Where the filled part ends for a position, in the widget's coordinates, within the
    // area that the style fills.
    int FilledEnd(const QRect& contents, int position) const;
};
