#pragma once
// The signals by which the system asks a program to end (SIGTERM, SIGINT, SIGHUP), taken
// as a close request on the window's thread. No handler runs for them, neither ours nor
// the client library's (which would shut its attachments down under a running program):
// they stay blocked in every thread and are read from a descriptor by the event loop.
// A file of this platform's calls.

#include <functional>
#include <memory>

class QSocketNotifier;

class CloseSignals {
public:
    // Blocks the signals for the calling thread and every thread that it starts later, so
    // it must come before any thread is started.
    CloseSignals();
    ~CloseSignals();
    CloseSignals(const CloseSignals&) = delete;
    CloseSignals& operator=(const CloseSignals&) = delete;

    // From now on each of the signals calls `request` from the calling thread's event
    // loop. Needs the Qt application.
    void Watch(std::function<void()> request);
    // Before the Qt application goes. The signals stay blocked: the process is ending, and
    // one must not end it otherwise now.
    void StopWatching() noexcept;

private:
    void Take();

    int descriptor_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> request_;
};
