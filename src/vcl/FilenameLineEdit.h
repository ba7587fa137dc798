#pragma once
// The Qt widget of a file box: a line edit with the browse button inside its border at
// the right end.

#include <QKeySequence>
#include <QLineEdit>

#include <functional>

class QToolButton;

class FilenameLineEdit : public QLineEdit {
public:
    FilenameLineEdit();

    void SetButtonWidth(int width);
    void SetClickKey(const QKeySequence& key) { clickKey_ = key; }
    // What the button and the click key do; empty once the box is going.
    void SetOnBrowse(std::function<void()> onBrowse) { onBrowse_ = std::move(onBrowse); }

protected:
    // The box takes no drop, of files or of text.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButton();
    void RequestBrowse();

    QToolButton* button_;  // a Qt child of this widget
    int buttonWidth_ = 21;
    QKeySequence clickKey_;
    std::function<void()> onBrowse_;
};
