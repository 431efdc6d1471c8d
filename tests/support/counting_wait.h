// A save's wait for another copy's lock that counts its pauses and can act in one,
// as a test needs to see the wait happen and to end it.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "settings/save_lock.h"

namespace lexon::test {

struct CountingWait : LockWait {
    int pauses = 0;
    std::function<void()> onPause;
    void Pause(std::chrono::milliseconds pause) override {
        ++pauses;
        if (onPause)
            onPause();
        std::this_thread::sleep_for(pause);
    }
};

}  // namespace lexon::test
