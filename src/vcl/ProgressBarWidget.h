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
//
// Under Fusion the filled part ends in a whole column, so most steps of a long run leave
// it where it was and change nothing that shows. While no assistive technology listens,
// such a step is kept here and handed to Qt's bar at its next paint or at the next step
// that shows: the control's position is current at once, Qt's value() may lag it within
// one column.

#include <QProgressBar>
#include <QRect>

#include <optional>

class ProgressBarWidget : public QProgressBar {
public:
    ProgressBarWidget();
    QString text() const override;
    // The new position within the range; its accessible value is current at once.
    void SetPosition(int position);
    // A new range; the position, if outside it, is Qt's to reset.
    void SetRange(int minimum, int maximum);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void HandPositionToQt();
    bool RepaintsChangedColumnsOnly();
    // The area that the style fills, worked out again only when the bar's size or style changes.
    QRect ContentsRect();
    // Where the filled part ends for a position, in the widget's coordinates, within the
    // area that the style fills.
    int FilledEnd(const QRect& contents, int position) const;

    int position_ = 0;
    std::optional<bool> fusion_;
    std::optional<QRect> contents_;
    QRect contentsFor_;  // the widget's rectangle that contents_ was worked out for
};
