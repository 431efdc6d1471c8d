// The client socket on QTcpSocket, on the GUI thread: connects in the background and
// reports the connect, read and disconnect events as signals.
#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <string>

#include "client/ports.h"

namespace lexon {

class QtSocket : public QObject, public SocketPort {
    Q_OBJECT

  public:
    explicit QtSocket(QObject* parent = nullptr);
    ~QtSocket() override;

    // An attempt that has not connected after this long is abandoned with the error
    // "Connection timed out".
    void SetConnectTimeout(std::chrono::milliseconds timeout);

    void SetHost(const std::string& host) override { host_ = host; }
    void SetPort(std::uint16_t port) override { port_ = port; }
    bool Active() const override { return active_; }
    bool Connecting() const override;
    void Open() override;
    void Close() override;
    void SendText(const std::string& text) override;
    std::string ReceiveText() override;

  signals:
    void connected();
    void readReady();
    void disconnected();
    // An attempt ended without a connection: the name not found, the connection
    // refused or timed out. Delivered from the event loop, never inside Open; until
    // then the attempt counts as under way.
    void connectFailed(const QString& message);
    // A socket error on a connection that was up, such as a reset. A peer that closes
    // in order is no error.
    void failed(const QString& message);

  private:
    void OnConnected();
    void OnDisconnected();
    void OnError(QAbstractSocket::SocketError error);
    void OnConnectTimeout();
    void Fail(const QString& message);
    void FailAttempt(const QString& message);
    // What the system offers beyond Qt (qt_socket_posix.cpp, qt_socket_windows.cpp):
    // once connected, the watch that tells a reset from an orderly close, and ACKs sent
    // at once; after every read, quick ACKs asked for again where they lapse. The
    // system's error code of a reset by the peer, or 0.
    void WatchConnection();
    void RearmQuickAck();
    int ResetError() const;
    void ReleaseWatch();

    QTcpSocket socket_;
    QTimer connectTimer_;
    // Qt closes its socket as soon as the peer has ended the connection. On POSIX
    // systems a second descriptor of the connection, which still tells how it ended;
    // on Windows the socket whose end the event loop reports.
    qintptr watch_ = -1;
    std::string host_;
    std::uint16_t port_ = 0;
    bool active_ = false;
    // An attempt's failure on its way to the event loop, and which attempt it ended:
    // one abandoned or followed by another meanwhile is not reported.
    bool failing_ = false;
    unsigned attempt_ = 0;
};

}  // namespace lexon
