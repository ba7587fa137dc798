/*
 * Puts the browse button inside the line edit and turns a click on it, or the click key, into a
 * call of the browse callback; both ways meet in RequestBrowse. PlaceButton keeps the button at
 * the right end and the text clear of it, and runs again when the widget is resized or the
 * button's width is set.
 */
#include "FilenameLineEdit.h"

#include "Application.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QStyle>
#include <QToolButton>

namespace {

// A small open folder, 14 by 12 pixels: the back of the folder with its tab, and the
// open flap in front of it.
QPixmap OpenFolderPicture()
{
    QPixmap picture(14, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(0x80, 0x60, 0x00));
    painter.setBrush(QColor(0xE8, 0xC0, 0x40));
    painter.drawPolygon(QPolygon({{0, 1}, {4, 1}, {5, 2}, {10, 2}, {10, 11}, {0, 11}}));
    painter.setBrush(QColor(0xF8, 0xE0, 0x80));
    painter.drawPolygon(QPolygon({{0, 11}, {3, 5}, {13, 5}, {10, 11}}));
    return picture;
}

}  // namespace

FilenameLineEdit::FilenameLineEdit() : button_(new QToolButton(this))
{
    setAcceptDrops(false);
    // The button never takes the focus itself; its press handler gives it to the box.
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    button_->setIcon(QIcon(OpenFolderPicture()));
    button_->setIconSize(QSize(14, 12));
    button_->setAutoRaise(false);
    // A press gives the box the focus before the dialog opens.
    connect(button_, &QToolButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    connect(button_, &QToolButton::clicked, this, [this] { RequestBrowse(); });
    PlaceButton();
}

void FilenameLineEdit::SetButtonWidth(int width)
{
    buttonWidth_ = width;
    PlaceButton();
}

void FilenameLineEdit::RequestBrowse()
{
    if (onBrowse_)
        CallGuarded(onBrowse_);
}

void FilenameLineEdit::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void FilenameLineEdit::dragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
}

void FilenameLineEdit::dropEvent(QDropEvent* event)
{
    event->ignore();
}

void FilenameLineEdit::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is dropped so that the keypad's keys match too. The other modifiers must
    // match exactly: with Alt+Down as the click key, Ctrl+Alt+Down goes on to the line edit. Only
    // the first combination of the key sequence counts.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!clickKey_.isEmpty() && QKeyCombination(modifiers, Qt::Key(event->key())) == clickKey_[0]) {
        event->accept();
        RequestBrowse();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FilenameLineEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PlaceButton();
}

void FilenameLineEdit::PlaceButton()
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // In a box of 200 by 24 with a frame of 2 and a button width of 21, the button lies at x 177
    // and y 2 and is 21 by 20, so it ends at 198, where the right frame begins.
    button_->setGeometry(width() - frame - buttonWidth_, frame, buttonWidth_, height() - 2 * frame);
    // Typed text stops 2 pixels short of the button.
    setTextMargins(0, 0, buttonWidth_ + 2, 0);
}
