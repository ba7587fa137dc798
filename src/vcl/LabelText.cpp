/*
 * Turns a label's text into finished line layouts once, then paints them on demand. The
 * constructor splits the text at its line breaks, gives each piece a QTextLayout of one line and
 * keeps its rounded width; the block is as wide as its widest line and as high as the line count
 * times one font height. Draw only places those stored layouts, so it needs neither the text nor
 * the font again.
 */
#include "LabelText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace {

struct SourceLine {
    QString text;
    // They index the text after its markers are taken out: "A&&B &C" becomes "A&B C" with position
    // 4.
    std::vector<int> mnemonics;  // positions of underlined characters
};

std::vector<SourceLine> SplitLines(const QString& text)
{
    // Starting with one line gives an empty text one empty line, and a break at the end opens a
    // last empty one: "a\r\n" gives "a" and "".
    std::vector<SourceLine> lines(1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            lines.emplace_back();
        } else if (c == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                lines.back().text += c;
                ++i;
            } else if (i + 1 < text.size()) {
                // Taken before the marked character is appended, so the current length is that
                // character's index. A single "&" that ends the whole text is dropped.
                lines.back().mnemonics.push_back(static_cast<int>(lines.back().text.size()));
            }
        } else {
            lines.back().text += c;
        }
    }
    return lines;
}

std::unique_ptr<QTextLayout> LayOut(const SourceLine& line, const QFont& font)
{
    auto layout = std::make_unique<QTextLayout>(line.text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Without this flag the natural width leaves out blanks at the end of a line, and the single
    // blank that stands in for an empty text would have no width.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTabStopDistance(8 * QFontMetrics(font).averageCharWidth());
    layout->setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    for (int position : line.mnemonics) {
        QTextLayout::FormatRange range;
        range.start = position;
        range.length = 1;
        range.format.setFontUnderline(true);
        formats.append(range);
    }
    layout->setFormats(formats);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

int LineWidth(const QTextLayout& layout)
{
    return qRound(layout.lineAt(0).naturalTextWidth());
}

}  // namespace

LabelTextLayout::LabelTextLayout(const QString& text, const QFont& font) : lineHeight_(QFontMetrics(font).height())
{
    for (const SourceLine& line : SplitLines(text)) {
        auto layout = LayOut(line, font);
        const int width = LineWidth(*layout);
        lines_.push_back({std::move(layout), width});
    }
    int width = 0;
    if (text.isEmpty()) {
        width = LineWidth(*LayOut(SourceLine{QStringLiteral(" "), {}}, font));
    } else {
        for (const LabelTextLayout::Line& line : lines_)
            width = std::max(width, line.width);
    }
    size_ = {width, static_cast<int>(lines_.size()) * lineHeight_};
}

// Defined here, as are the moves, because destroying the unique_ptr needs the full QTextLayout,
// which the header only declares.
LabelTextLayout::~LabelTextLayout() = default;
LabelTextLayout::LabelTextLayout(LabelTextLayout&&) noexcept = default;
LabelTextLayout& LabelTextLayout::operator=(LabelTextLayout&&) noexcept = default;

void LabelTextLayout::Draw(QPainter& painter, const QRect& box, Qt::Alignment alignment) const
{
    int top = box.top();
    for (const LabelTextLayout::Line& line : lines_) {
        // QRect::bottom() is the last row inside the box, hence the 1. With a box from 0 of height
        // 20 and lines of 15, the lines at 0 and 15 are drawn and the one at 30 ends the loop.
        if (top >= box.bottom() + 1)
            break;
        int left = box.left();
        // In a box from 0 of width 100, a line of 30 starts at 70 when right-aligned and at 35
        // when centred. A wider line starts left of the box: one of 130, centred, at -15.
        if (alignment & Qt::AlignRight)
            left = box.right() + 1 - line.width;
        else if (alignment & Qt::AlignHCenter)
            left = box.left() + (box.width() - line.width) / 2;
        line.layout->draw(&painter, QPointF(left, top));
        top += lineHeight_;
    }
}
