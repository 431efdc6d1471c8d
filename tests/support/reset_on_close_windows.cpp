/*
 * Sets SO_LINGER on with a zero timeout, so closing the Winsock socket sends a reset.
 */
#include <winsock2.h>

#include "support/reset_on_close.h"

namespace lexon::test {

void ResetOnClose(qintptr descriptor) {
    const linger hard{1, 0};
    ::setsockopt(static_cast<SOCKET>(descriptor), SOL_SOCKET, SO_LINGER,
                 reinterpret_cast<const char*>(&hard), sizeof hard);
}

}  // namespace lexon::test
