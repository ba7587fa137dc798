#pragma once
// How a label lays out its text: as one block that breaks into lines only at line
// breaks (CR LF, CR or LF), with tabs every eight average character widths, and "&"
// marking the next character as the mnemonic, which is underlined ("&&" is one "&").
// Nothing is wrapped and nothing is elided: what does not fit the box is cut off.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

// A text laid out once in one font, to be measured and drawn as often as needed: a label
// repaints far more often than its text changes.
class LabelTextLayout {
public:
    LabelTextLayout(const QString& text, const QFont& font);
    ~LabelTextLayout();
    LabelTextLayout(LabelTextLayout&&) noexcept;
    LabelTextLayout& operator=(LabelTextLayout&&) noexcept;

    // The size of the text; an empty text measures as one blank.
    QSize Size() const noexcept { return size_; }
    // Draws the text from the box's top edge, each line aligned left, right or centred in
    // the box (by the horizontal part of the alignment).
    void Draw(QPainter& painter, const QRect& box, Qt::Alignment alignment) const;

private:
    struct Line {
        std::unique_ptr<QTextLayout> layout;
        int width;
    };
    std::vector<Line> lines_;
    int lineHeight_;
    QSize size_;
};
