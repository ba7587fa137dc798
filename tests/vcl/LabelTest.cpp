// Labels: measuring, auto-size with the left or right edge kept, drawing cut at the box.

#include "Form.h"
#include "Label.h"
#include "LabelText.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Checks how labels measure, place and draw their captions, against Qt's font metrics and against
// pictures. The expected sizes are worked out with the same fixed font that the form is given, so
// no number depends on the desktop's settings. NewLabel puts a label on the form with auto-size on
// or off: with it on the caption sets the size, with it off the box stays and the text is cut.
// Drawing is compared pixel by pixel through Picture.
QFont WindowFont(bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// The size of the layout that a label draws its caption with.
QSize DrawnSize(const QString& text, const QFont& font)
{
    return LabelTextLayout(text, font).Size();
}

class LabelTest : public testing::Test {
protected:
    // The labels get their font from the form, so it must be set to the one behind metrics or the
    // expected widths would not match.
    LabelTest() { form.SetFont(WindowFont()); }

    TLabel* NewLabel(int left, int top, int width, int height, bool autoSize = true)
    {
        auto* label = new TLabel(&form);
        label->SetParent(&form);
        // Set before the bounds, so that a fixed label keeps exactly the box it is given.
        label->SetAutoSize(autoSize);
        label->SetBounds(left, top, width, height);
        return label;
    }

    // grab() renders the widget by itself, so the form does not have to be shown.
    static QImage Picture(const TLabel* label) { return label->Widget()->grab().toImage(); }

    TForm form{nullptr};
    QFontMetrics metrics{WindowFont()};
};

TEST_F(LabelTest, MeasuresTextAsOneBlockBrokenOnlyAtLineBreaks)
{
    const int lineHeight = metrics.height();
    EXPECT_EQ(lineHeight, 13);  // the design's text height
    TLabel* label = NewLabel(0, 0, 0, 0);
    // In the first case \r\n is one break and a lone \n or \r is one each, which makes four lines;
    // the width is that of "three", the widest. Trailing blanks count towards the width.
    const struct {
        const char* text;
        QSize size;
    } cases[] = {
        {"one\r\ntwo\nthree\rfour", QSize(metrics.horizontalAdvance("three"), 4 * lineHeight)},
        {"one\r\nlonger line", QSize(metrics.horizontalAdvance("longer line"), 2 * lineHeight)},
        {"trailing  ", QSize(metrics.horizontalAdvance("trailing  "), lineHeight)},
        {"", QSize(metrics.horizontalAdvance(' '), lineHeight)},  // measured as one blank
    };
    for (const auto& c : cases) {
        label->SetCaption(c.text);
        EXPECT_EQ(label->Widget()->size(), c.size) << c.text;
    }
}

TEST_F(LabelTest, ExpandsTabsToEveryEightAverageCharacterWidths)
{
    // The "a" ends before the first stop, so one tab puts "b" at that stop and two tabs at the
    // next. With an average width of 6 the stops would lie at 48 and 96.
    const int tabStop = 8 * metrics.averageCharWidth();
    TLabel* label = NewLabel(0, 0, 0, 0);
    label->SetCaption("a\tb");
    EXPECT_EQ(label->Width(), tabStop + metrics.horizontalAdvance('b'));
    label->SetCaption("a\t\tb");
    EXPECT_EQ(label->Width(), 2 * tabStop + metrics.horizontalAdvance('b'));
}

TEST_F(LabelTest, TakesAmpersandAsMnemonicAndDoubleAmpersandAsOne)
{
    TLabel* plain = NewLabel(0, 0, 0, 0);
    TLabel* mnemonic = NewLabel(0, 20, 0, 0);
    mnemonic->SetCaption("A&&B");
    EXPECT_EQ(mnemonic->Width(), metrics.horizontalAdvance("A&B"));
    plain->SetCaption("Arquivo");
    mnemonic->SetCaption("&Arquivo");
    EXPECT_EQ(mnemonic->Width(), metrics.horizontalAdvance("Arquivo"));
    // The pictures can only be compared if both labels are equally wide, which also shows that the
    // single ampersand takes no room.
    ASSERT_EQ(plain->Width(), mnemonic->Width());
    const QImage withUnderline = Picture(mnemonic);
    const QImage without = Picture(plain);
    // The same letters, one of them underlined: only the rows under the text differ.
    EXPECT_EQ(withUnderline.copy(0, 0, without.width(), metrics.ascent()),
              without.copy(0, 0, without.width(), metrics.ascent()));
    EXPECT_NE(withUnderline, without);
}

TEST_F(LabelTest, AutoSizeKeepsTheLeftEdgeOrTheRightEdgeWhenRightAligned)
{
    TLabel* left = NewLabel(10, 16, 83, 13);
    // The right edge is at 101 + 8 = 109 and must stay there: a text 49 wide would move the left
    // edge to 60.
    TLabel* right = NewLabel(101, 16, 8, 13);
    right->SetAlignment(TAlignment::taRightJustify);

    // The captions grow and then drop to empty, which is measured as one blank, so both growing
    // and shrinking are covered.
    for (const char* text : {"0", "123", "1234567", ""}) {
        left->SetCaption(text);
        right->SetCaption(text);
        const QSize size(metrics.horizontalAdvance(*text ? QString(text) : QString(" ")), metrics.height());
        EXPECT_EQ(left->Widget()->geometry(), QRect(QPoint(10, 16), size)) << text;
        EXPECT_EQ(right->Widget()->geometry(), QRect(QPoint(109 - size.width(), 16), size)) << text;
    }
}

TEST_F(LabelTest, AutoSizeTakesTheSizeOfTheTextAsItIsDrawn)
{
    TLabel* label = NewLabel(0, 0, 0, 0);
    for (const bool bold : {false, true}) {
        label->SetFont(WindowFont(bold));
        // Texts whose width is not simply the sum of their letters: kerned pairs, ligatures,
        // combining accents, right-to-left letters, a mnemonic, a tab and a line break.
        for (const char* text : {"0", "100299", "Lidos: 12345", "Juros de mora", "Nosso Número", "Água Ção",
                                 "AVAWAY To Yo Wa", "fi ffl", "e\u0301 n\u0303", "trailing   ", "  leading",
                                 "\u05E9\u05DC\u05D5\u05DD", "\u0645\u0631\u062D\u0628\u0627", "a&b", "x\ty",
                                 "one\ntwo"}) {
            const QString caption = QString::fromUtf8(text);
            label->SetCaption(caption);
            EXPECT_EQ(label->Widget()->size(), DrawnSize(caption, WindowFont(bold))) << text << (bold ? " bold" : "");
        }
    }
}

// A plain caption is drawn as one run of text, without the line layout: it must land on
// the same pixels as the laid-out line, whatever its alignment, width or weight.
TEST_F(LabelTest, PlainCaptionLooksAsItsLaidOutLine)
{
    const QPalette palette = form.Widget()->palette();
    for (const bool bold : {false, true}) {
        for (const TAlignment alignment : {TAlignment::taLeftJustify, TAlignment::taRightJustify, TAlignment::taCenter}) {
            for (const char* text : {"0", "1234567", "Lidos: 12345", "Gravados: 0", "Juros de mora", "AVAWAY To Yo Wa",
                                     "fi ffl", "Nosso Número", "trailing   ", "  leading", "Água Ção"}) {
                const QString caption = QString::fromUtf8(text);
                // Auto-size is off, so the box has room to spare and the alignment shows in the
                // picture.
                TLabel* label = NewLabel(0, 0, 121, 17, false);
                label->SetFont(WindowFont(bold));
                label->SetAlignment(alignment);
                label->SetCaption(caption);

                QImage expected(121, 17, QImage::Format_ARGB32_Premultiplied);
                expected.fill(palette.color(QPalette::Window));
                QPainter painter(&expected);
                painter.setPen(palette.color(QPalette::WindowText));
                const Qt::Alignment qtAlignment = alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                  : alignment == TAlignment::taCenter   ? Qt::AlignHCenter
                                                                                        : Qt::AlignLeft;
                // The expected picture takes the line layout directly, with the window and text
                // colours of the form's palette.
                LabelTextLayout(caption, WindowFont(bold)).Draw(painter, expected.rect(), qtAlignment);
                // The painter has to finish before the image is read.
                painter.end();

                // Images in different formats do not compare as equal, so the grabbed one is
                // converted to the format of the expected one.
                EXPECT_EQ(Picture(label).convertToFormat(QImage::Format_ARGB32_Premultiplied), expected)
                    << text << (bold ? " bold" : "") << " alignment " << static_cast<int>(alignment);
                // Two weights, three alignments and eleven texts make 66 labels, which would
                // otherwise stay on the form until the test ends.
                delete label;
            }
        }
    }
}

TEST_F(LabelTest, AccessibleNameIsTheCaptionAtEveryMoment)
{
    TLabel* label = NewLabel(0, 0, 100, 13, false);
    // Fetched once, before the first caption is set, so each name read below has to follow the
    // label as it changes.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label->Widget());
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    for (const char* caption : {"Lidos: 1", "Lidos: 2", "&Arquivo", ""}) {
        label->SetCaption(caption);
        // The name is the raw caption: the ampersand of "&Arquivo" stays in it, though it is not
        // drawn.
        EXPECT_EQ(accessible->text(QAccessible::Name), caption);
    }
}

TEST_F(LabelTest, AutoSizeFollowsTheFont)
{
    TLabel* label = NewLabel(0, 0, 0, 0);
    label->SetCaption("Nosso Número");
    const int regular = label->Width();
    label->SetFont(WindowFont(true));
    EXPECT_EQ(label->Width(), QFontMetrics(WindowFont(true)).horizontalAdvance("Nosso Número"));
    // Guards the check above: if bold were no wider than regular, an unchanged width would pass
    // too.
    EXPECT_GT(label->Width(), regular);
}

TEST_F(LabelTest, FixedSizeLabelKeepsItsBox)
{
    TLabel* label = NewLabel(102, 32, 347, 25, false);
    // Far wider than the box, then empty: neither may change the bounds while auto-size is off.
    label->SetCaption(QString(200, 'W'));
    label->SetCaption("");
    EXPECT_EQ(label->Widget()->geometry(), QRect(102, 32, 347, 25));
}

TEST_F(LabelTest, CaptionEndsAtItsFirstNul)
{
    TLabel* label = NewLabel(0, 0, 0, 0);
    // The caption is "ab", a NUL and "cd"; what follows the NUL is gone from the stored text as
    // well as from the measured width.
    label->SetCaption(QString("ab") + QChar(0) + "cd");
    EXPECT_EQ(label->Caption(), "ab");
    EXPECT_EQ(label->Width(), metrics.horizontalAdvance("ab"));
}

TEST_F(LabelTest, TextThatDoesNotFitIsCutAtTheEdgesWithoutEllipsis)
{
    const QString wide = QString(60, 'W');
    TLabel* narrow = NewLabel(0, 0, 60, 25, false);
    TLabel* full = NewLabel(0, 40, 1000, 25, false);
    narrow->SetCaption(wide);
    full->SetCaption(wide);
    // The narrow picture must equal the left 60 columns of the wide one; an ellipsis would change
    // its last columns.
    EXPECT_EQ(Picture(narrow), Picture(full).copy(0, 0, 60, 25));

    // A second line shows only its upper rows.
    const QString twoLines = "Juros de mora\nsegunda linha";
    TLabel* low = NewLabel(0, 80, 200, 25, false);
    TLabel* tall = NewLabel(0, 120, 200, 40, false);
    low->SetCaption(twoLines);
    tall->SetCaption(twoLines);
    // Lines are 13 high, so a box of 25 shows the first line and the upper 12 rows of the second.
    EXPECT_EQ(Picture(low), Picture(tall).copy(0, 0, 200, 25));
    // Compares rows 13 to 24 with an empty label, to prove that part of the second line is really
    // drawn there.
    EXPECT_NE(Picture(low).copy(0, 13, 200, 12), Picture(NewLabel(0, 170, 200, 25, false)).copy(0, 13, 200, 12));
}

TEST_F(LabelTest, LaterLabelLiesOverAnEarlierOneItOverlaps)
{
    TLabel* caption = NewLabel(10, 16, 0, 0);
    TLabel* number = NewLabel(101, 16, 8, 13);
    caption->SetCaption("Nosso Número");
    number->SetAlignment(TAlignment::taRightJustify);
    number->SetCaption("1234567");
    // The test means something only if the boxes overlap: the number grows leftwards from its
    // right edge at 109 into the caption that starts at 10.
    ASSERT_LT(number->Left(), caption->Left() + caption->Width());
    // childAt gives the topmost child at a point, and y = 20 lies inside both labels, so the one
    // created later must be found.
    EXPECT_EQ(form.Widget()->childAt(number->Left() + 1, 20), number->Widget());
}

}  // namespace
