/*
 * Filters the application's events for the first message box shown since the last reset, and lets
 * every event pass on.
 */
#include "ClosingBoxAnswer.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

ClosingBoxAnswer::ClosingBoxAnswer() { qApp->installEventFilter(this); }

ClosingBoxAnswer::~ClosingBoxAnswer() { qApp->removeEventFilter(this); }

bool ClosingBoxAnswer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || shown_)
        return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box)
        return false;
    shownAt_ = std::chrono::steady_clock::now();
    shown_ = true;
    text_ = box->text();
    QPointer<QMessageBox> guard(box);
    // Accepting waits for the event loop, because the box is still being shown here. The guard
    // becomes null if the box is deleted first.
    QTimer::singleShot(0, this, [guard] {
        auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (QMessageBox* target = modal ? modal : guard.data())
            target->accept();
    });
    return false;
}
