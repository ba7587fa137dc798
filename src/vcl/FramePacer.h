#pragma once
// Paints the tool's windows at the screen's pace. A run lets the application handle its
// messages once or twice per row, a thousand times a second and more; painting and pushing
// a frame to the screen each time would cost the run most of its speed, and no screen shows
// more than about sixty frames a second.
//
// So a paced window paints at most once per frame. Every paint that Qt asks of it is held;
// the window paints what changed, with the latest values, at the first message point after
// its frame is over, or when a timer sees the frame over where no message point comes (a
// window idle in the message loop), or at once when asked to paint now. Only painting waits:
// texts, values and accessible names change at once. A window still paints at once when the
// window system asks it to redraw what it uncovered.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <vector>

class FramePacer : public QObject {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::microseconds kFrameLength{16667};

    // The pacer of the running Qt application; it goes with the application.
    static FramePacer& Instance();
    ~FramePacer() override;

    // Replaces the clock, so that tests turn it by hand; an empty one restores the steady clock.
    void SetClock(Clock clock);

    // Paces the painting of a top-level window from now on.
    void Pace(QWidget* window);
    // At a message point: every window whose frame is over paints what it holds.
    void PaintDue();
    // Every paced window paints what it holds or has asked to paint, whatever its frame.
    void PaintNow();
    // Runs `prepare` once, right before the paced window that holds `widget` next paints:
    // work that only a paint needs waits for it. False, and nothing kept, when the widget's
    // window is not paced.
    bool BeforeNextPaint(QWidget* widget, std::function<void()> prepare);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Window {
        QPointer<QWidget> widget;
        std::chrono::steady_clock::time_point lastFrame;
        bool painted = false;  // lastFrame holds the start of its last frame
        bool held = false;
    };

    FramePacer();
    // The paced window, or null when the widget is not one.
    Window* Find(const QObject* window);
    bool FrameOver(const Window& window, std::chrono::steady_clock::time_point now) const;
    void Paint(Window& window, std::chrono::steady_clock::time_point now);
    // Sets the timer for the earliest held window, or stops it when none is held.
    void Arm(std::chrono::steady_clock::time_point now);
    void Forget();
    void Prepare(const QWidget* window);

    struct Preparation {
        QPointer<QWidget> widget;
        std::function<void()> run;
    };

    Clock clock_;
    std::vector<Window> windows_;
    std::vector<Preparation> preparations_;
    QTimer timer_;
    std::chrono::steady_clock::time_point armedFor_;
    bool painting_ = false;
};
