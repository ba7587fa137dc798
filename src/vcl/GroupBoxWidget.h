#pragma once
// The Qt widget that draws a group: an etched frame whose top line runs through the
// middle of the caption, the caption near the left end of that line, and inside it the
// window's own colour, so that labels on the group match their surroundings.

#include <QString>
#include <QWidget>

class GroupBoxWidget : public QWidget {
public:
    GroupBoxWidget();
    const QString& Title() const noexcept { return title_; }
    void SetTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};
