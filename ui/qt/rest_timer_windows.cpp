/*
 * Keeps RestTimer's wait in one single-shot precise QTimer, restarted by Start and stopped by
 * Stop, whose timeout runs Fire.
 */
#include <QTimer>
#include <utility>

#include "ui/qt/rest_timer.h"

namespace lexon {

// Windows' event loop keeps a precise QTimer to the millisecond it is due.
struct RestTimer::System {
    QTimer timer;
};

RestTimer::RestTimer(std::chrono::milliseconds interval, std::function<void()> fired,
                     QObject* parent)
    : QObject(parent),
      interval_(interval),
      fired_(std::move(fired)),
      system_(std::make_unique<System>()) {
    system_->timer.setSingleShot(true);
    system_->timer.setTimerType(Qt::PreciseTimer);
    system_->timer.setInterval(interval_);
    connect(&system_->timer, &QTimer::timeout, this, [this] { Fire(); });
}

RestTimer::~RestTimer() = default;

void RestTimer::Start() {
    system_->timer.start();
    active_ = true;
}

void RestTimer::Stop() {
    system_->timer.stop();
    active_ = false;
}

void RestTimer::Fire() {
    // Cleared before the callback runs, so a callback that calls Start leaves the timer active
    // again.
    active_ = false;
    fired_();
}

}  // namespace lexon
