/*
 * Drives a FanOut from Qt. FanOut asks the factory lambda for a socket for each index, and that
 * socket's signals become calls into FanOut with the same index. Each of these calls, and the
 * patience timeout, goes through Run, which applies the guard and then stops the single-shot timer
 * once the fan-out no longer runs. Each look-up starts the timer again.
 */
#include "ui/qt/qt_fan_out.h"

#include <memory>
#include <utility>

#include "ui/qt/qt_socket.h"

namespace lexon {

QtFanOut::QtFanOut(WindowPort& window, SettingsFiles& settings, Guard guard, QObject* parent)
    : QObject(parent),
      guard_(std::move(guard)),
      fanOut_(window, settings, [this](std::size_t index) {
          // Each socket's lambdas capture its index, so its events reach the matching slot of the
          // fan-out.
          auto socket = std::make_unique<QtSocket>();
          connect(socket.get(), &QtSocket::connected, this,
                  [this, index] { Run([this, index] { fanOut_.Connected(index); }); });
          connect(socket.get(), &QtSocket::readReady, this,
                  [this, index] { Run([this, index] { fanOut_.Read(index); }); });
          connect(socket.get(), &QtSocket::disconnected, this,
                  [this, index] { Run([this, index] { fanOut_.Disconnected(index); }); });
          // A connection that breaks ends like one the server closed; its error
          // shows in the server's "!" line.
          connect(socket.get(), &QtSocket::connectFailed, this,
                  [this, index](const QString& message) {
                      Run([&] { fanOut_.ConnectFailed(index, message.toStdString()); });
                  });
          return socket;
      }) {
    // start() on a running timer restarts it, so every look-up gets the full patience.
    fanOut_.SetOnLookUp([this] { patience_.start(); });
    patience_.setSingleShot(true);
    patience_.setInterval(FanOut::kPatience);
    connect(&patience_, &QTimer::timeout, this, [this] { Run([this] { fanOut_.TimedOut(); }); });
}

void QtFanOut::Run(const std::function<void()>& handler) {
    guard_(handler);
    // Checked after every event, so a fan-out that has finished stops the clock.
    if (!fanOut_.Running())
        patience_.stop();
}

}  // namespace lexon
