/*
 * Gives one shared LockWait; each pause runs a nested event loop until a one-shot timer quits it.
 */
#include "ui/app/window_lock_wait.h"

#include <QEventLoop>
#include <QTimer>

#include "ui/app/termination.h"

namespace lexon {
namespace {

class EventLoopWait : public LockWait {
  public:
    void Pause(std::chrono::milliseconds pause) override {
        // Alive through the whole pause, so a session end during the wait exits at once.
        const EndAtOnceOnTerminate meanwhile;
        QEventLoop loop;
        QTimer::singleShot(pause, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
};

}  // namespace

LockWait& WindowLockWait() {
    static EventLoopWait wait;
    return wait;
}

}  // namespace lexon
