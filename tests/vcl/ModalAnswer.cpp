/*
 * Polls on a timer, which the modal loop itself keeps running, until a visible modal widget goes
 * to the action once or the polls run out.
 */
#include "ModalAnswer.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {
constexpr int pollMs = 10;
}

// The limit is kept as a count of ticks: 10000 ms at 10 ms a poll gives 1000 polls.
ModalAnswer::ModalAnswer(std::function<void(QWidget*)> action, int timeoutMs, Expectation expectation)
    : action_(std::move(action)), remainingPolls_(timeoutMs / pollMs), expectation_(expectation)
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(pollMs);
}

ModalAnswer::~ModalAnswer()
{
    timer_.stop();
}

void ModalAnswer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        // Stopped before the action runs, since an event loop inside the action would otherwise
        // let Poll call it again.
        timer_.stop();
        answered_ = true;
        QPointer<QWidget> guard(modal);
        action_(modal);
        // A modal window that the action left open would hold the test for ever.
        QTimer::singleShot(3000, [guard] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "the modal window was not closed";
                guard->close();
            }
        });
        return;
    }
    if (--remainingPolls_ <= 0) {
        timer_.stop();
        if (expectation_ == MustComeUp)
            ADD_FAILURE() << "no modal window came up";
    }
}
