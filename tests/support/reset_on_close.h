// A peer that resets its connection: closing the socket then sends a reset instead of
// ending the connection in order.
#pragma once

#include <QtGlobal>

namespace lexon::test {

void ResetOnClose(qintptr descriptor);

}  // namespace lexon::test
