#include "ui/qt_socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QByteArray>
#include <QMetaObject>

#include "base/errors.h"

namespace lexon {

QtSocket::QtSocket(QObject* parent) : QObject(parent) {
    connect(&socket_, &QTcpSocket::connected, this, &QtSocket::OnConnected);
    connect(&socket_, &QTcpSocket::readyRead, this, &QtSocket::readReady);
    connect(&socket_, &QTcpSocket::disconnected, this, &QtSocket::OnDisconnected);
    connect(&socket_, &QTcpSocket::errorOccurred, this, &QtSocket::OnError);
}

bool QtSocket::Connecting() const {
    return !active_ && socket_.state() != QAbstractSocket::UnconnectedState;
}

void QtSocket::Open() {
    if (host_.empty())
        throw RuntimeError("No host to connect to");
    socket_.connectToHost(QString::fromStdString(host_), port_);
}

// abort() drops unsent bytes and ends the connection at once; the disconnect event
// is delivered here, before Close returns, whatever Qt does about it.
void QtSocket::Close() {
    socket_.abort();
    OnDisconnected();
}

void QtSocket::SendText(const std::string& text) {
    if (!active_)
        return;
    socket_.write(text.data(), static_cast<qint64>(text.size()));
    socket_.flush();
}

std::string QtSocket::ReceiveText() {
    const QByteArray data = socket_.readAll();
    RearmQuickAck();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

void QtSocket::OnConnected() {
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    active_ = true;
    emit connected();
}

void QtSocket::OnDisconnected() {
    if (!active_)
        return;
    active_ = false;
    emit disconnected();
}

void QtSocket::OnError(QAbstractSocket::SocketError error) {
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    // Shown from the event loop: a modal box must not run inside the socket's own
    // signal emission.
    const QString message = socket_.errorString();
    QMetaObject::invokeMethod(
        this, [this, message] { emit failed(message); }, Qt::QueuedConnection);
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
