/*
 * Turns on SO_LINGER with a zero timeout, so closing the descriptor sends a reset.
 */
#include <sys/socket.h>

#include "support/reset_on_close.h"

namespace lexon::test {

void ResetOnClose(qintptr descriptor) {
    const linger hard{1, 0};
    ::setsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
}

}  // namespace lexon::test
