/*
 * Holds back the repaint requests that Qt sends to the paced windows. The event filter swallows
 * such a request and marks its window as held; one timer, shared by all windows, is armed for the
 * earliest held one. PaintDue, run by that timer or called from outside, paints the held windows
 * whose frame is over and arms the timer for the rest. A paint first runs the window's
 * preparations and then sends it a request that the filter lets through.
 */
#include "FramePacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace {
FramePacer* current = nullptr;

std::chrono::steady_clock::time_point SteadyNow() { return std::chrono::steady_clock::now(); }
}  // namespace

FramePacer& FramePacer::Instance()
{
    if (!current) {
        current = new FramePacer;
        // As a child of the application object it is deleted with it; the destructor then empties
        // `current`, so that a later call starts afresh.
        current->setParent(QCoreApplication::instance());
    }
    return *current;
}

FramePacer::FramePacer() : clock_(SteadyNow)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FramePacer::PaintDue);
}

FramePacer::~FramePacer()
{
    if (current == this)
        current = nullptr;
}

void FramePacer::SetClock(Clock clock)
{
    clock_ = clock ? std::move(clock) : Clock(SteadyNow);
}

void FramePacer::Pace(QWidget* window)
{
    Forget();
    // A second entry for the same window would keep a frame time of its own.
    if (Find(window))
        return;
    window->installEventFilter(this);
    windows_.push_back(Window{window, {}, false, false});
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event)
{
    // While Paint sends its own request, painting_ is set; without that test the filter would hold
    // the very request that is meant to paint.
    if (event->type() != QEvent::UpdateRequest || painting_)
        return false;
    Window* found = Find(watched);
    if (!found)
        return false;
    // Whatever Qt has marked to paint stays marked until the window paints, so nothing is
    // lost: the held paint goes out with everything that changed since.
    if (!found->held) {
        found->held = true;
        Arm(clock_());
    }
    return true;
}

FramePacer::Window* FramePacer::Find(const QObject* window)
{
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [window](const Window& paced) { return paced.widget == window; });
    return found == windows_.end() ? nullptr : &*found;
}

bool FramePacer::FrameOver(const Window& window, std::chrono::steady_clock::time_point now) const
{
    // A window that has not painted yet is due at once. After a paint, 16666 microseconds are too
    // few and 16667 are enough.
    return !window.painted || now - window.lastFrame >= kFrameLength;
}

void FramePacer::PaintDue()
{
    Forget();
    const auto now = clock_();
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i].held && FrameOver(windows_[i], now))
            Paint(windows_[i], now);
    }
    Arm(now);
}

void FramePacer::PaintNow()
{
    Forget();
    const auto now = clock_();
    // Windows that are not held are painted too: a request of theirs may still wait in the event
    // queue, where the filter has not seen it.
    for (std::size_t i = 0; i < windows_.size(); ++i)
        Paint(windows_[i], now);
    Arm(now);
}

void FramePacer::Paint(Window& window, std::chrono::steady_clock::time_point now)
{
    // Cleared before the preparations run, so that a request arriving during them marks the window
    // as held again.
    window.held = false;
    window.painted = true;
    window.lastFrame = now;
    if (!window.widget)
        return;
    // Comes before the request, so that what the preparations change is part of this same paint.
    Prepare(window.widget);
    const QScopedValueRollback<bool> painting(painting_, true);
    // The window paints everything that has changed in it since its last paint.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window.widget, &request);
}

void FramePacer::Arm(std::chrono::steady_clock::time_point now)
{
    auto next = std::chrono::steady_clock::time_point::max();
    for (const Window& window : windows_) {
        // With the last frame at 100 ms and now at 105 ms, the next paint is due at 116.667 ms, a
        // wait of 11.667 ms.
        if (window.held)
            next = std::min(next, window.painted ? window.lastFrame + kFrameLength : now);
    }
    if (next == std::chrono::steady_clock::time_point::max()) {
        timer_.stop();
        return;
    }
    if (timer_.isActive() && next == armedFor_)
        return;
    armedFor_ = next;
    const auto wait = std::max(next - now, std::chrono::steady_clock::duration::zero());
    // Rounded up, so 11.667 ms becomes 12: a timer that fired at 11 ms would find the frame not
    // yet over and paint nothing.
    timer_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

bool FramePacer::BeforeNextPaint(QWidget* widget, std::function<void()> prepare)
{
    Forget();
    if (!Find(widget->window()))
        return false;
    preparations_.push_back(Preparation{widget, std::move(prepare)});
    return true;
}

void FramePacer::Prepare(const QWidget* window)
{
    // A preparation may ask for another; that one waits for the next paint.
    std::vector<Preparation> due;
    std::vector<Preparation> later;
    for (Preparation& preparation : preparations_) {
        if (!preparation.widget)
            continue;
        (preparation.widget->window() == window ? due : later).push_back(std::move(preparation));
    }
    // Replaced before the due ones run, so that a preparation added by one of them lands in the
    // list that is kept.
    preparations_ = std::move(later);
    for (const Preparation& preparation : due) {
        // Asked again here, because an earlier preparation may have deleted this widget.
        if (preparation.widget)
            preparation.run();
    }
}

void FramePacer::Forget()
{
    std::erase_if(windows_, [](const Window& window) { return window.widget.isNull(); });
}
