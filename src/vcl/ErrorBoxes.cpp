#include "ErrorBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

// Disables the tool's visible and enabled windows for its lifetime. Disabling takes the
// focus out of a window, so each window's focus is put back where it was when they come
// back.
class DisabledWindows {
public:
    DisabledWindows() : active_(QApplication::activeWindow())
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isWindow() && window->isVisible() && window->isEnabled()) {
                disabled_.push_back({window, window->focusWidget()});
                window->setEnabled(false);
            }
        }
    }
    DisabledWindows(const DisabledWindows&) = delete;
    DisabledWindows& operator=(const DisabledWindows&) = delete;
    ~DisabledWindows()
    {
        for (const Disabled& disabled : disabled_) {
            if (!disabled.window)
                continue;
            disabled.window->setEnabled(true);
            if (disabled.focus)
                disabled.focus->setFocus(Qt::OtherFocusReason);
        }
        if (active_)
            active_->activateWindow();
    }

private:
    struct Disabled {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };
    QPointer<QWidget> active_;
    std::vector<Disabled> disabled_;
};

void RunCriticalBox(const std::string& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Critical, caption, QString::fromLocal8Bit(text), QMessageBox::Ok);
    // Server texts may hold "<" and must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void ShowErrorBox(const std::string& text, const QString& caption)
{
    DisabledWindows disabled;
    RunCriticalBox(text, caption);
}

void ShowStartupErrorBox(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
    RunCriticalBox(text, QStringLiteral("Application Error"));
}
