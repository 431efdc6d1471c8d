#include <winsock2.h>
// After <winsock2.h>, which it needs.
#include <mstcpip.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <map>

#include "ui/qt/qt_socket.h"

namespace lexon {
namespace {

// Qt's event loop hears of its sockets through WSAAsyncSelect messages to a window of
// its own (WM_USER): the socket in wParam, the event and its error in lParam. Qt reads
// a connection that the peer reset as one closed in order and drops the error, so the
// error that comes with the close of a watched socket is kept here, before Qt handles
// the message.
class CloseErrors : public QAbstractNativeEventFilter {
  public:
    static CloseErrors& Instance() {
        static CloseErrors errors;
        return errors;
    }

    void Watch(qintptr socket) {
        if (watched_.empty() && QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->installNativeEventFilter(this);
        watched_[socket] = 0;
    }
    void Forget(qintptr socket) {
        watched_.erase(socket);
        if (watched_.empty() && QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    int ErrorOf(qintptr socket) const {
        const auto found = watched_.find(socket);
        return found == watched_.end() ? 0 : found->second;
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const MSG& msg = *static_cast<const MSG*>(message);
        if (msg.message == WM_USER && WSAGETSELECTEVENT(msg.lParam) == FD_CLOSE) {
            const auto found = watched_.find(static_cast<qintptr>(msg.wParam));
            if (found != watched_.end())
                found->second = WSAGETSELECTERROR(msg.lParam);
        }
        return false;
    }

  private:
    std::map<qintptr, int> watched_;
};

}  // namespace

// Windows has no TCP_QUICKACK. Where it offers SIO_TCP_SET_ACK_FREQUENCY, a frequency
// of 1 acknowledges every segment at once, for the life of the connection, so that
// the server's Nagle algorithm does not wait for a delayed ACK between the pieces of
// a reply. A system without it keeps its delayed ACKs.
void QtSocket::WatchConnection() {
    ReleaseWatch();
    watch_ = socket_.socketDescriptor();
    CloseErrors::Instance().Watch(watch_);
    const SOCKET socket = static_cast<SOCKET>(watch_);
    DWORD frequency = 1;
    DWORD returned = 0;
    ::WSAIoctl(socket, SIO_TCP_SET_ACK_FREQUENCY, &frequency, sizeof frequency, nullptr, 0,
               &returned, nullptr, nullptr);
}

void QtSocket::RearmQuickAck() {}

int QtSocket::ResetError() const {
    return watch_ < 0 ? 0 : CloseErrors::Instance().ErrorOf(watch_);
}

void QtSocket::ReleaseWatch() {
    if (watch_ >= 0)
        CloseErrors::Instance().Forget(watch_);
    watch_ = -1;
}

}  // namespace lexon
