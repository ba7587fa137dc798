#include "ErrorBoxes.h"

#include "FramePacer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <cstdio>

namespace {

// Makes the window that was active active again when it goes.
class ActiveWindowKept {
public:
    ActiveWindowKept() : active_(QApplication::activeWindow()) {}
    ActiveWindowKept(const ActiveWindowKept&) = delete;
    ActiveWindowKept& operator=(const ActiveWindowKept&) = delete;
    ~ActiveWindowKept()
    {
        if (active_)
            active_->activateWindow();
    }

private:
    QPointer<QWidget> active_;
};

void RunCriticalBox(const std::string& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Critical, caption, QString::fromLocal8Bit(text), QMessageBox::Ok);
    // Server texts may hold "<" and must never be taken for markup.
    box.setTextFormat(Qt::PlainText);
    // The tool's other windows take no input while it shows; unlike disabled ones, they
    // keep their look as they repaint.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void ShowErrorBox(const std::string& text, const QString& caption)
{
    FramePacer::Instance().PaintNow();
    ActiveWindowKept active;
    RunCriticalBox(text, caption);
}

void ShowStartupErrorBox(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
    RunCriticalBox(text, QStringLiteral("Application Error"));
}
