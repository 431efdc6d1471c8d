#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "ui/qt/rest_timer.h"

namespace lexon {

// A timer descriptor: the event loop's poll wakes as soon as it becomes readable,
// with the kernel's own precision rather than the loop's milliseconds.
struct RestTimer::System {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
};

RestTimer::RestTimer(std::chrono::milliseconds interval, std::function<void()> fired,
                     QObject* parent)
    : QObject(parent),
      interval_(interval),
      fired_(std::move(fired)),
      system_(std::make_unique<System>()) {
    system_->fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (system_->fd < 0)
        throw std::runtime_error("timerfd_create failed");
    system_->notifier = new QSocketNotifier(system_->fd, QSocketNotifier::Read, this);
    connect(system_->notifier, &QSocketNotifier::activated, this, [this] { Fire(); });
}

RestTimer::~RestTimer() {
    delete system_->notifier;
    ::close(system_->fd);
}

void RestTimer::Start() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(interval_);
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(seconds.count());
    when.it_value.tv_nsec = static_cast<long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(interval_ - seconds).count());
    ::timerfd_settime(system_->fd, 0, &when, nullptr);
    active_ = true;
}

void RestTimer::Stop() {
    const itimerspec never{};
    ::timerfd_settime(system_->fd, 0, &never, nullptr);
    active_ = false;
}

void RestTimer::Fire() {
    std::uint64_t expirations = 0;
    // Nothing to read: the wait was started anew or stopped after it had expired.
    if (::read(system_->fd, &expirations, sizeof expirations) != sizeof expirations || !active_)
        return;
    active_ = false;
    fired_();
}

}  // namespace lexon
