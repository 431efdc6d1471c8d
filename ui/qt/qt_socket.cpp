#include "ui/qt/qt_socket.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>

#include "base/errors.h"
#include "base/translation.h"

namespace lexon {

namespace {

constexpr std::chrono::seconds kConnectTimeout(20);
// What one read event takes at most. Qt goes on reading while a handler runs a modal
// box, and would otherwise hold whatever a fast peer sends meanwhile.
constexpr qint64 kReadBufferSize = 1 << 20;

}  // namespace

QtSocket::QtSocket(QObject* parent) : QObject(parent) {
    socket_.setReadBufferSize(kReadBufferSize);
    connectTimer_.setSingleShot(true);
    connectTimer_.setInterval(kConnectTimeout);
    connect(&connectTimer_, &QTimer::timeout, this, &QtSocket::OnConnectTimeout);
    connect(&socket_, &QTcpSocket::connected, this, &QtSocket::OnConnected);
    connect(&socket_, &QTcpSocket::readyRead, this, &QtSocket::readReady);
    connect(&socket_, &QTcpSocket::disconnected, this, &QtSocket::OnDisconnected);
    connect(&socket_, &QTcpSocket::errorOccurred, this, &QtSocket::OnError);
}

// The socket ends its connection as it is destroyed; the handlers that would hear of
// it may be gone already.
QtSocket::~QtSocket() {
    socket_.disconnect(this);
    ReleaseWatch();
}

void QtSocket::SetConnectTimeout(std::chrono::milliseconds timeout) {
    connectTimer_.setInterval(timeout);
}

bool QtSocket::Connecting() const {
    return !active_ && (failing_ || socket_.state() != QAbstractSocket::UnconnectedState);
}

// Qt may find a refusal inside connectToHost already; the timer starts first so that
// such an attempt ends like any other.
void QtSocket::Open() {
    if (host_.empty())
        throw RuntimeError(Tr("lexon::QtSocket", "No host to connect to"));
    ++attempt_;
    failing_ = false;
    connectTimer_.start();
    socket_.connectToHost(QString::fromStdString(host_), port_);
}

// abort() drops unsent bytes and ends the connection at once, an attempt under way
// too; the disconnect event is delivered here, before Close returns, whatever Qt
// does about it.
void QtSocket::Close() {
    ++attempt_;
    failing_ = false;
    connectTimer_.stop();
    ReleaseWatch();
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
    connectTimer_.stop();
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    WatchConnection();
    active_ = true;
    emit connected();
}

void QtSocket::OnDisconnected() {
    if (!active_)
        return;
    const int reset = ResetError();
    ReleaseWatch();
    active_ = false;
    emit disconnected();
    if (reset != 0)
        Fail(qt_error_string(reset));
}

// Qt reports a reset by the peer as the peer closing in order; the disconnect event
// tells the two apart.
void QtSocket::OnError(QAbstractSocket::SocketError error) {
    connectTimer_.stop();
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    if (active_)
        Fail(socket_.errorString());
    else
        FailAttempt(socket_.errorString());
}

void QtSocket::OnConnectTimeout() {
    socket_.abort();
    FailAttempt(QCoreApplication::translate("lexon::QtSocket", "Connection timed out"));
}

// Shown from the event loop: a modal box must not run inside the socket's own signal
// emission.
void QtSocket::Fail(const QString& message) {
    QMetaObject::invokeMethod(
        this, [this, message] { emit failed(message); }, Qt::QueuedConnection);
}

// What was held for the attempt goes with its failure; a command given meanwhile is
// held too, and goes with it.
void QtSocket::FailAttempt(const QString& message) {
    failing_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, message, attempt = attempt_] {
            if (attempt != attempt_ || !failing_)
                return;
            failing_ = false;
            emit connectFailed(message);
        },
        Qt::QueuedConnection);
}

}  // namespace lexon
