// A single-shot timer that fires on time. On the GLib event loop that Qt uses on
// Linux, a QTimer wakes in whole milliseconds and so fires up to a millisecond late,
// however precise it is asked to be; the completion list, which waits for typing to
// rest, would carry that delay into every list it shows.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

namespace lexon {

class RestTimer : public QObject {
  public:
    RestTimer(std::chrono::milliseconds interval, std::function<void()> fired,
              QObject* parent = nullptr);
    ~RestTimer() override;

    // Starts the wait anew; a wait that runs is dropped.
    void Start();
    void Stop();
    bool Active() const { return active_; }

  private:
    struct System;  // what the platform waits with (rest_timer_posix.cpp, _windows.cpp)

    void Fire();

    std::chrono::milliseconds interval_;
    std::function<void()> fired_;
    std::unique_ptr<System> system_;
    bool active_ = false;
};

}  // namespace lexon
