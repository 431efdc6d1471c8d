// How a save of the window program waits while another copy of the program saves
// into the same folder: the window goes on answering meanwhile.
#pragma once

#include "settings/save_lock.h"

namespace lexon {

// Runs the event loop through each pause: the windows repaint and answer the window
// system, timers and sockets run. Clicks and keys wait until the save is over, so that
// the user starts nothing in the middle of it. SIGTERM ends the program meanwhile,
// without saving.
LockWait& WindowLockWait();

}  // namespace lexon
