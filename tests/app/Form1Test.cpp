// The main window as its stored definition builds it: layout, texts, fonts, keyboard,
// the value labels and bar as a run uses them, and the order in which it is freed.

#include "QtPrinters.h"
#include "TestComponents.h"
#include "Unit1.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One control of the designed layout. Its place is relative to its parent, so the labels in the
// group box count from the box's corner and not from the window's.
struct ControlCase {
    const char* name;
    int left;
    int top;
    int width;  // 0: an auto-size label, as wide as its text
    int height;
    const char* text;
    bool bold;
};

// The order of the rows matters: row i is compared with the form's component i, so the rows must
// stand in creation order.
const ControlCase kControls[] = {
    {"Label1", 9, 46, 0, 13, "Banco Origem", false},
    {"Label2", 9, 94, 0, 13, "Banco Destino", false},
    {"Label5", 9, 5, 0, 13, "Servidor", false},
    {"lbLidos", 8, 236, 105, 13, "Lidos: 0", false},
    {"lbGravados", 129, 236, 136, 13, "Gravados: 0", false},
    {"Button1", 200, 138, 75, 25, "Processa", false},
    {"edtOrigem", 8, 62, 465, 21, "", false},
    {"edtDestino", 8, 110, 465, 21, "", false},
    {"GroupBox1", 8, 166, 465, 65, "Processo", false},
    {"Label3", 10, 16, 0, 13, "Nosso Número", true},
    {"Label4", 12, 32, 0, 13, "Decrição", true},
    {"lbDescri", 102, 32, 347, 25, "Decrição", true},
    {"lbNumero", 0, 16, 0, 13, "0", true},  // right-aligned: its right edge stays at 109
    {"ProgressBar1", 8, 253, 465, 17, "", false},
    {"edtHost", 8, 22, 121, 21, "localhost", false},
};

// The connections, transactions, queries and the count field follow the controls.
constexpr int kDatabaseComponentCount = 10;

// Counts the controls without the database components behind them. Loops up to this count may
// therefore cast Components(i) to TControl without a check.
int ControlCount() { return static_cast<int>(std::size(kControls)); }

// Gives the text of a control whatever its class. The filename boxes are caught by the TEdit case,
// as they derive from it; the progress bar matches nothing and gives an empty string, which is
// what its row in the table holds.
QString TextOf(TComponent* component)
{
    if (auto* label = dynamic_cast<TLabel*>(component))
        return label->Caption();
    if (auto* button = dynamic_cast<TButton*>(component))
        return button->Caption();
    if (auto* edit = dynamic_cast<TEdit*>(component))
        return edit->Text();
    if (auto* group = dynamic_cast<TGroupBox*>(component))
        return group->Caption();
    return {};
}

// Builds a new form for each test and leaves it hidden. Tests of layout and text work on the
// hidden form; those that need focus, window states or a picture call Show first.
class Form1Test : public testing::Test {
protected:
    void Show()
    {
        form->Show();
        // Showing is asynchronous, so this waits until the window system has really put the window
        // up.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    }

    // Asks the window and not the application, so the answer does not depend on whether the window
    // is the active one on the desktop.
    QWidget* Focused() const { return form->Widget()->focusWidget(); }

    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(nullptr);
};

TEST_F(Form1Test, WindowIsForm1WithAFixedClientAreaAtItsDesignedPlace)
{
    QWidget* window = form->Widget();
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(window->windowTitle(), "Form1");
    EXPECT_EQ(window->size(), QSize(488, 282));
    // Not pinned for the window manager, which offers maximising only to a window that it
    // may resize; the window itself keeps its size (below).
    EXPECT_EQ(window->minimumSize(), QSize(488, 282));
    EXPECT_GT(window->maximumSize().width(), 488);
    EXPECT_GT(window->maximumSize().height(), 282);
    EXPECT_EQ(window->pos(), QPoint(1, 116));
    const Qt::WindowFlags flags = window->windowFlags();
    for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_TRUE(flags & button) << button;
    EXPECT_EQ(QFontInfo(window->font()).family(), "DejaVu Sans");
    EXPECT_EQ(window->font().pixelSize(), 11);
}

TEST_F(Form1Test, EveryControlStandsWhereTheDefinitionPutsItWithItsTextAndFont)
{
    // The 15 rows of the table and the 10 database components make 25. The exact count catches a
    // component added to the definition without a row here.
    ASSERT_EQ(form->ComponentCount(), static_cast<int>(std::size(kControls)) + kDatabaseComponentCount);
    for (int i = 0; i < static_cast<int>(std::size(kControls)); ++i) {
        const ControlCase& c = kControls[i];
        auto* control = dynamic_cast<TControl*>(form->Components(i));
        // Stops the test here, since the checks below use the pointer.
        ASSERT_TRUE(control) << c.name;
        EXPECT_EQ(control->Name(), c.name);  // created in definition order
        EXPECT_EQ(TextOf(control), QString::fromUtf8(c.text)) << c.name;
        QRect expected(c.left, c.top, c.width, c.height);
        // The width of an auto-size label depends on the font's metrics, so it is measured and not
        // written down as a number.
        if (c.width == 0)
            expected.setWidth(QFontMetrics(control->Font()).horizontalAdvance(QString::fromUtf8(c.text)));
        // The number grows to the left: a text 7 pixels wide starts at 102, one 20 wide at 89.
        if (QString(c.name) == "lbNumero")
            expected.moveLeft(109 - expected.width());
        EXPECT_EQ(control->Widget()->geometry(), expected) << c.name;
        const QFont font = control->Widget()->font();
        EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans") << c.name;
        EXPECT_EQ(font.pixelSize(), 11) << c.name;
        EXPECT_EQ(font.bold(), c.bold) << c.name;
        // A search for part of a string, which works as a membership test because no other name in
        // the table occurs in it.
        const bool inGroup = QString("Label3 Label4 lbDescri lbNumero").contains(c.name);
        EXPECT_EQ(control->Parent(), inGroup ? static_cast<TWinControl*>(form->GroupBox1) : form.get()) << c.name;
    }
    // The loop above finds the controls by index; this checks that the form's own members were
    // bound to them as well.
    EXPECT_TRUE(form->Label1 && form->Label2 && form->Label3 && form->Label4 && form->Label5 && form->lbLidos &&
                form->lbGravados && form->lbNumero && form->lbDescri && form->Button1 && form->edtOrigem &&
                form->edtDestino && form->edtHost && form->GroupBox1 && form->ProgressBar1);
}

TEST_F(Form1Test, StartsWithTheBarAtZeroOfAHundredAndBoxesWithoutABrowseBehindThem)
{
    EXPECT_EQ(form->ProgressBar1->Position(), 0);
    EXPECT_EQ(form->ProgressBar1->Max(), 100);
    EXPECT_EQ(form->edtOrigem->DialogStart(), BrowseStart{});
    EXPECT_EQ(form->edtOrigem->DialogTitle(), "Browse");
    EXPECT_EQ(form->edtDestino->Filter(), "All files (*.*)|*.*");
    EXPECT_EQ(form->edtDestino->ButtonWidth(), 21);
}

TEST_F(Form1Test, FocusStartsOnProcessaAndTabCyclesTheButtonAndTheThreeBoxes)
{
    Show();
    // The expected order of the stops, starting with the button and not with the topmost box. The
    // labels, the group box and the bar are left out, so a stop on one of them fails the test.
    const std::vector<QWidget*> cycle = {form->Button1->Widget(), form->edtOrigem->Widget(),
                                         form->edtDestino->Widget(), form->edtHost->Widget()};
    ASSERT_EQ(Focused(), cycle[0]);
    for (size_t step = 1; step <= cycle.size(); ++step) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        // The remainder closes the circle: the fourth Tab gives 4 % 4 = 0, the button again. The
        // backward loop below relies on starting from there.
        EXPECT_EQ(Focused(), cycle[step % cycle.size()]) << "Tab " << step;
    }
    for (size_t step = 1; step <= cycle.size(); ++step) {
        QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Counts down from the button: the first step gives (4 - 1) % 4 = 3, the host box, and the
        // fourth gives 0.
        EXPECT_EQ(Focused(), cycle[(cycle.size() - step) % cycle.size()]) << "Shift+Tab " << step;
    }
}

TEST_F(Form1Test, EnterAndSpaceClickTheButtonOnlyWhileItHasTheFocus)
{
    int clicks = 0;
    form->Button1->SetOnClick([&](TComponent* sender) {
        EXPECT_EQ(sender, form->Button1);
        ++clicks;
    });
    Show();
    QTest::keyClick(Focused(), Qt::Key_Return);
    QTest::keyClick(Focused(), Qt::Key_Space);
    QTest::keyClick(Focused(), Qt::Key_Escape);
    // Return and Space give one click each, Escape none.
    EXPECT_EQ(clicks, 2);
    // The casts bring the pointers to one type, as the list's element type cannot be deduced from
    // different classes.
    for (TEdit* box : {static_cast<TEdit*>(form->edtOrigem), static_cast<TEdit*>(form->edtDestino), form->edtHost}) {
        box->Widget()->setFocus();
        QTest::keyClick(box->Widget(), Qt::Key_Return);
        QTest::keyClick(box->Widget(), Qt::Key_Escape);
    }
    // Still two: Return in a box must not press the button, as it would if the button were the
    // window's default one.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(form->edtHost->Text(), "localhost");
}

TEST_F(Form1Test, WideNumberReachesLeftOverNossoNumeroAndAnEmptyOneIsOneBlankWide)
{
    TLabel* number = form->lbNumero;
    number->SetCaption("1234567");
    EXPECT_EQ(number->Left() + number->Width(), 109);
    // Makes sure that the two labels really overlap, without which the check below would show
    // nothing. The height 20 it uses lies within both, as they span 16 to 28.
    EXPECT_LT(number->Left(), form->Label3->Left() + form->Label3->Width());
    // Painted after the caption, the number covers it where they overlap.
    EXPECT_EQ(form->GroupBox1->Widget()->childAt(number->Left() + 1, 20), number->Widget());

    // An empty caption must not shrink the label to nothing: it keeps the width of one blank, and
    // its right edge stays where it was.
    number->SetCaption("");
    EXPECT_EQ(number->Width(), QFontMetrics(number->Font()).horizontalAdvance(' '));
    EXPECT_EQ(number->Left() + number->Width(), 109);
}

TEST_F(Form1Test, FixedLabelsKeepTheirBoxesWhateverTheRunWrites)
{
    // Both texts are far too big for their boxes, one in width and in lines, the other in width.
    // An auto-size label would grow with them; these must not.
    form->lbDescri->SetCaption(QString(100, 'W') + "\nsecond line");
    form->lbLidos->SetCaption("Lidos: 123456789012345");
    EXPECT_EQ(form->lbDescri->Widget()->geometry(), QRect(102, 32, 347, 25));
    EXPECT_EQ(form->lbLidos->Widget()->geometry(), QRect(8, 236, 105, 13));
}

TEST_F(Form1Test, BarTakesACountOfZeroAndHoldsPositionsPastTheCount)
{
    auto* bar = static_cast<QProgressBar*>(form->ProgressBar1->Widget());
    // With a maximum of 0 the range is empty, and the bar has to stand at its minimum.
    form->ProgressBar1->SetMax(0);
    form->ProgressBar1->SetPosition(0);
    EXPECT_EQ(bar->value(), bar->minimum());
    // A plain QProgressBar ignores a value outside its range, so position 4 of 3 shows as full
    // only if the control holds it to the maximum.
    form->ProgressBar1->SetMax(3);
    form->ProgressBar1->SetPosition(4);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(Form1Test, MaximisingMovesNoControlAndTheNormalWindowKeepsItsSize)
{
    Show();
    // Taken while the window has its normal size, to compare with the places after maximising.
    std::vector<QRect> before;
    for (int i = 0; i < ControlCount(); ++i)
        before.push_back(static_cast<TControl*>(form->Components(i))->Widget()->geometry());
    QWidget* window = form->Widget();
    window->setWindowState(Qt::WindowMaximized);
    // The window manager answers in its own time, so the test waits for the larger size. The
    // geometry checks would pass without meaning if the window had not grown yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() > 488 && window->height() > 282; }));
    for (int i = 0; i < ControlCount(); ++i)
        EXPECT_EQ(static_cast<TControl*>(form->Components(i))->Widget()->geometry(), before[static_cast<size_t>(i)])
            << form->Components(i)->Name().toStdString();

    // The size must return to 488 by 282 both after maximising and after a resize from outside;
    // the wait allows for a correction that comes later.
    window->setWindowState(Qt::WindowNoState);
    window->resize(600, 400);  // as a border dragged outward
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(488, 282); }))
        << window->width() << "x" << window->height();
}

// Pins the order of freeing across two levels, the form and the group box on it, by logging the
// moment each control's widget goes.
TEST(Form1Freeing, FreesWindowedControlsNewestFirstThenTheLabelsNewestFirst)
{
    TComponent holder(nullptr);
    // A plain pointer, because the holder owns the form and frees it below; a smart pointer would
    // free it a second time.
    auto* form = new TForm1(&holder);
    for (int i = 0; i < ControlCount(); ++i)
        LogWhenWidgetGoes(static_cast<TControl*>(form->Components(i)));
    // Drops whatever was logged while the form was built, so that the log holds the freeing alone.
    EventLog().clear();
    holder.FreeComponent(form);
    // The windowed controls come first, newest first. When the group box's turn comes it frees its
    // own four labels before its widget goes, so they stand ahead of it in the log. The form's
    // five labels, which have no window, come last.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{
                              "free edtHost", "free ProgressBar1", "free lbNumero", "free lbDescri", "free Label4",
                              "free Label3", "free GroupBox1", "free edtDestino", "free edtOrigem", "free Button1",
                              "free lbGravados", "free lbLidos", "free Label5", "free Label2", "free Label1"}));
}

// The font that the tests above expect of the window, built independently of the form so that a
// wrong font in the form shows up as a difference in the picture.
QFont WindowFont(bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// A caption as it must look: its text in the window font, from the top left corner of its
// box, over the face colour.
QImage DrawnCaption(const QString& text, bool bold, const QSize& box)
{
    const QPalette palette = QApplication::palette();
    // The same format as the screenshot is converted to: images of different formats compare as
    // unequal even when their pixels look alike.
    QImage image(box, QImage::Format_RGB32);
    image.fill(palette.color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(WindowFont(bold));
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(QRect(QPoint(), box), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    return image;
}

// A control of Qt's own with the settings of the designed one, as it shows without focus.
QImage Drawn(QWidget& widget, const QSize& size)
{
    widget.setFont(WindowFont(false));
    widget.resize(size);
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// One caption as it appears in the picture. Unlike the control table, places here count from the
// window's corner: Label3 at (10, 16) in the group box becomes (18, 182), and the number's right
// edge 109 becomes 117.
struct CaptionCase {
    const char* text;
    int left;   // in the window; for the right-aligned number its right edge
    int top;
    int width;  // 0: as wide as the text
    int height;
    bool bold;
    bool rightAligned = false;
};

// The places of the designed table; the group's labels lie at (8, 166) of the window.
const CaptionCase kCaptions[] = {
    {"Servidor", 9, 5, 0, 13, false},
    {"Banco Origem", 9, 46, 0, 13, false},
    {"Banco Destino", 9, 94, 0, 13, false},
    {"Lidos: 0", 8, 236, 105, 13, false},
    {"Gravados: 0", 129, 236, 136, 13, false},
    {"Processo", 17, 166, 0, 13, false},  // the group's own caption
    {"Nosso Número", 18, 182, 0, 13, true},
    {"Decrição", 20, 198, 0, 13, true},
    {"Decrição", 110, 198, 347, 25, true},
    {"0", 117, 182, 0, 13, true, true},
};

// Compares the picture of the whole window, piece by piece, with captions and plain Qt widgets
// drawn separately under the same palette. The pieces must match to the pixel, so place, font,
// colour and clipping are all checked at once.
TEST_F(Form1Test, ScreenshotShowsEveryCaptionBoxButtonBarAndFrameWhereTheyBelong)
{
    Show();
    // The reference widgets are grabbed without focus, so the button must not show any either.
    form->Widget()->focusWidget()->clearFocus();  // no focus frame on the button
    const QImage picture = form->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = QStringLiteral(SCREENSHOT_DIR "/Form1.png");
    // Saved before the comparisons, so that the picture can be looked at when one of them fails.
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    // Ends the test on another size, because the fixed coordinates below would then cut out the
    // wrong pieces.
    ASSERT_EQ(picture.size(), QSize(488, 282));

    for (const CaptionCase& c : kCaptions) {
        const QString text = QString::fromUtf8(c.text);
        const int width = c.width ? c.width : QFontMetrics(WindowFont(c.bold)).horizontalAdvance(text);
        // The right-aligned number is stored by its right edge: with a text 7 wide it starts at
        // 117 - 7 = 110.
        const int left = c.rightAligned ? c.left - width : c.left;
        EXPECT_EQ(picture.copy(left, c.top, width, c.height),
                  DrawnCaption(text, c.bold, QSize(width, c.height)))
            << c.text << " at " << left << "," << c.top;
    }

    QPushButton button(QStringLiteral("Processa"));
    EXPECT_EQ(picture.copy(200, 138, 75, 25), Drawn(button, QSize(75, 25)));
    QLineEdit server(QStringLiteral("localhost"));
    EXPECT_EQ(picture.copy(8, 22, 121, 21), Drawn(server, QSize(121, 21)));
    QProgressBar bar;
    // The form's bar shows no percentage, while Qt's own does by default.
    bar.setTextVisible(false);
    bar.setValue(0);
    EXPECT_EQ(picture.copy(8, 253, 465, 17), Drawn(bar, QSize(465, 17))) << "the bar is not empty";

    // The group's frame: a line on each side, its top through the middle of the caption's
    // line, and the face colour just inside it.
    const QRgb face = QApplication::palette().color(QPalette::Window).rgb();
    // Half of the caption's 13 pixels, 6 in whole numbers, moves the top line down to 172. The
    // height shrinks by the same 6 to 59, which keeps the bottom line at 230.
    const QRect frame(8, 166 + 13 / 2, 465, 65 - 13 / 2);
    for (int x = frame.left(); x <= frame.right(); ++x) {
        // Leaves out the stretch where the caption interrupts the top line, from 16 to just past
        // the end of the text, which starts at 17.
        if (x < 16 || x > 17 + QFontMetrics(WindowFont(false)).horizontalAdvance("Processo")) {
            EXPECT_NE(picture.pixel(x, frame.top()), face) << "top line at " << x;
        }
        EXPECT_NE(picture.pixel(x, frame.bottom()), face) << "bottom line at " << x;
    }
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        EXPECT_NE(picture.pixel(frame.left(), y), face) << "left line at " << y;
        EXPECT_NE(picture.pixel(frame.right(), y), face) << "right line at " << y;
    }
    // Two pixels in from opposite corners the plain face colour must be back, which shows a thin
    // line and not a filled box.
    EXPECT_EQ(picture.pixel(frame.left() + 2, frame.top() + 2), face);
    EXPECT_EQ(picture.pixel(frame.right() - 2, frame.bottom() - 2), face);
}

}  // namespace
