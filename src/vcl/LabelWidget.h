#pragma once
// The Qt widget that draws a label: it keeps its own copy of what it draws.

#include <QString>
#include <QWidget>

class LabelWidget : public QWidget {
public:
    LabelWidget();
    void SetText(const QString& text, Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};
