/*
 * Turns termination signals into calls on the event loop. The constructor blocks them and opens a
 * signalfd, Watch sets a notifier on it, and each wake-up lets Take read what is pending. If
 * blocking or opening fails, descriptor_ stays negative and Watch does nothing.
 */
#include "PlatformSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

sigset_t CloseSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, signal);
    return set;
}

}  // namespace

CloseSignals::CloseSignals()
{
    const sigset_t set = CloseSignalSet();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0)
        return;
    descriptor_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    // Without a descriptor to read them from they would be lost: they keep their usual effect.
    if (descriptor_ < 0)
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

CloseSignals::~CloseSignals()
{
    // The notifier goes before the descriptor it watches is closed.
    StopWatching();
    if (descriptor_ >= 0)
        close(descriptor_);
}

void CloseSignals::StopWatching() noexcept
{
    notifier_.reset();
}

void CloseSignals::Watch(std::function<void()> request)
{
    if (descriptor_ < 0)
        return;
    request_ = std::move(request);
    notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Take(); });
}

void CloseSignals::Take()
{
    signalfd_siginfo info;
    // The descriptor does not block, so the loop ends once nothing is pending. The request runs
    // once for each signal read.
    while (read(descriptor_, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        request_();
}
