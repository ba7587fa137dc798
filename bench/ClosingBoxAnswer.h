#pragma once
// Answers the message box that ends a run: it notes when the box came up and what it
// said, and a zero-delay timer then accepts it, so that the run's modal wait returns.

#include <QObject>
#include <QString>

#include <chrono>

class ClosingBoxAnswer : public QObject {
public:
    ClosingBoxAnswer();
    ~ClosingBoxAnswer() override;
    ClosingBoxAnswer(const ClosingBoxAnswer&) = delete;
    ClosingBoxAnswer& operator=(const ClosingBoxAnswer&) = delete;

    // Forgets the box of an earlier run.
    void Reset() noexcept { shown_ = false; }
    bool Shown() const noexcept { return shown_; }
    std::chrono::steady_clock::time_point ShownAt() const noexcept { return shownAt_; }
    const QString& Text() const noexcept { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool shown_ = false;
    std::chrono::steady_clock::time_point shownAt_;
    QString text_;
};
