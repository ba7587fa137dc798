#pragma once
// Answers the next modal window that comes up while a test waits in a call that runs a
// modal loop (a message box, the browse dialog): the action looks at it and closes it.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class ModalAnswer {
public:
    // Unless the window may stay away, a test fails when none comes up in the time.
    enum Expectation { MustComeUp, MayStayAway };
    explicit ModalAnswer(std::function<void(QWidget* modal)> action, int timeoutMs = 10000,
                         Expectation expectation = MustComeUp);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool Answered() const noexcept { return answered_; }

private:
    void Poll();

    std::function<void(QWidget*)> action_;
    QTimer timer_;
    int remainingPolls_;
    Expectation expectation_;
    bool answered_ = false;
};

// The modal window's child of that class, or null.
template <class Child>
Child* FindIn(QWidget* modal)
{
    return modal ? modal->findChild<Child*>() : nullptr;
}
