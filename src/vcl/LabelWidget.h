#pragma once
// The Qt widget that draws a label: it keeps its own copy of what it draws, laid out once
// for each text and font.

#include "LabelText.h"

#include <QString>
#include <QWidget>

#include <optional>

class LabelWidget : public QWidget {
public:
    LabelWidget();
    void SetText(const QString& text, Qt::Alignment alignment);
    // The size of the text in the widget's font (an empty text measures as one blank).
    QSize TextSize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const LabelTextLayout& Layout();

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    std::optional<LabelTextLayout> layout_;
};
