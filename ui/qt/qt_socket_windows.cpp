#include <winsock2.h>
// After <winsock2.h>, which it needs.
#include <mstcpip.h>

#include "ui/qt/qt_socket.h"

namespace lexon {

// Windows has no TCP_QUICKACK. Where it offers SIO_TCP_SET_ACK_FREQUENCY, a frequency
// of 1 acknowledges every segment at once, for the life of the connection, so that
// the server's Nagle algorithm does not wait for a delayed ACK between the pieces of
// a reply. A system without it keeps its delayed ACKs.
void QtSocket::WatchConnection() {
    const SOCKET socket = static_cast<SOCKET>(socket_.socketDescriptor());
    DWORD frequency = 1;
    DWORD returned = 0;
    ::WSAIoctl(socket, SIO_TCP_SET_ACK_FREQUENCY, &frequency, sizeof frequency, nullptr, 0,
               &returned, nullptr, nullptr);
}

void QtSocket::RearmQuickAck() {}

// Qt on Windows reports a reset as the peer closing in order and keeps no state that
// tells them apart afterwards.
bool QtSocket::PeerReset() const {
    return false;
}

void QtSocket::ReleaseWatch() {}

}  // namespace lexon
