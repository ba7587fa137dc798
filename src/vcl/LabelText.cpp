#include "LabelText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace {

struct Line {
    QString text;
    std::vector<int> mnemonics;  // positions of underlined characters
};

std::vector<Line> SplitLines(const QString& text)
{
    std::vector<Line> lines(1);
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
                lines.back().mnemonics.push_back(static_cast<int>(lines.back().text.size()));
            }
        } else {
            lines.back().text += c;
        }
    }
    return lines;
}

std::unique_ptr<QTextLayout> LayOut(const Line& line, const QFont& font)
{
    auto layout = std::make_unique<QTextLayout>(line.text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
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

QSize MeasureLabelText(const QString& text, const QFont& font)
{
    const std::vector<Line> lines = SplitLines(text.isEmpty() ? QStringLiteral(" ") : text);
    int width = 0;
    for (const Line& line : lines)
        width = std::max(width, LineWidth(*LayOut(line, font)));
    return {width, static_cast<int>(lines.size()) * QFontMetrics(font).height()};
}

void DrawLabelText(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                   Qt::Alignment alignment)
{
    const int lineHeight = QFontMetrics(font).height();
    int top = box.top();
    for (const Line& line : SplitLines(text)) {
        if (top >= box.bottom() + 1)
            break;
        const auto layout = LayOut(line, font);
        const int width = LineWidth(*layout);
        int left = box.left();
        if (alignment & Qt::AlignRight)
            left = box.right() + 1 - width;
        else if (alignment & Qt::AlignHCenter)
            left = box.left() + (box.width() - width) / 2;
        layout->draw(&painter, QPointF(left, top));
        top += lineHeight;
    }
}
