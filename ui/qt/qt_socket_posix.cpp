#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "ui/qt/qt_socket.h"

namespace lexon {

void QtSocket::WatchConnection() {
    ReleaseWatch();
    watch_ = ::fcntl(static_cast<int>(socket_.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
}

// A connection that the peer closed in order waits for our side to close too; one
// that the peer reset is closed already.
int QtSocket::ResetError() const {
#ifdef TCP_INFO
    if (watch_ < 0)
        return 0;
    tcp_info info{};
    socklen_t size = sizeof info;
    return ::getsockopt(static_cast<int>(watch_), IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
                   info.tcpi_state == TCP_CLOSE
               ? ECONNRESET
               : 0;
#else
    return 0;
#endif
}

void QtSocket::ReleaseWatch() {
    if (watch_ >= 0)
        ::close(static_cast<int>(watch_));
    watch_ = -1;
}

// Servers write a reply in several small pieces; with delayed ACKs their Nagle
// algorithm holds the later pieces back until our ACK, some 40 ms a reply. Linux
// turns quick ACKs off again on its own, so they are asked for after every read.
void QtSocket::RearmQuickAck() {
#ifdef TCP_QUICKACK
    const qintptr fd = socket_.socketDescriptor();
    if (fd >= 0) {
        int on = 1;
        ::setsockopt(static_cast<int>(fd), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
    }
#endif
}

}  // namespace lexon
