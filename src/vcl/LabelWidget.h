#pragma once
// The Qt widget that draws a label: it keeps its own copy of what it draws, laid out for
// drawing once for each text and font, when it is first painted. A label's text may change
// far more often than the window is painted, and a running transfer repaints its counters
// at every frame, so a plain Latin text (one line, no tab, no mnemonic) is measured by the
// font's metrics alone and drawn as one run of text, without a line layout: it looks the
// same either way.

#include "LabelText.h"

#include <QFontMetrics>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

class LabelWidget : public QWidget {
public:
    LabelWidget();
    void SetText(const QString& text, Qt::Alignment alignment);
    const QString& Text() const noexcept { return text_; }
    // The size of the text in the widget's font (an empty text measures as one blank).
    QSize TextSize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RequestPaint();
    const LabelTextLayout& Layout();
    const QFontMetrics& Metrics();
    int PlainWidth();
    void DrawPlain(QPainter& painter);

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    std::optional<LabelTextLayout> layout_;
    std::optional<QFontMetrics> metrics_;
    std::optional<int> plainWidth_;  // of text_ when it is plain
    bool paintRequested_ = false;    // the whole box waits for its next paint
};
