// "All servers" on the program's sockets: one QtSocket per listed server, whose
// events reach the fan-out through the caller's guard (where errors are shown), and
// the patience of each look-up timed on the event loop.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "client/fan_out.h"

namespace lexon {

class QtFanOut : public QObject {
    Q_OBJECT

  public:
    // Runs an event's handler; an error it raises is the guard's to show.
    using Guard = std::function<void(const std::function<void()>&)>;
    QtFanOut(WindowPort& window, SettingsFiles& settings, Guard guard, QObject* parent = nullptr);

    FanOut& Fan() { return fanOut_; }

  private:
    // Each socket event's way into the fan-out; the patience ends with the look-up.
    void Run(const std::function<void()>& handler);

    Guard guard_;
    FanOut fanOut_;
    QTimer patience_;
};

}  // namespace lexon
