// The client socket on QTcpSocket, on the GUI thread: connects in the background and
// reports the connect, read and disconnect events as signals.
#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <cstdint>
#include <string>

#include "client/ports.h"

namespace lexon {

class QtSocket : public QObject, public SocketPort {
    Q_OBJECT

  public:
    explicit QtSocket(QObject* parent = nullptr);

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
    // A socket error to show the user: the name not found, the connection refused or
    // reset. A peer that closes in order is no error.
    void failed(const QString& message);

  private:
    void OnConnected();
    void OnDisconnected();
    void OnError(QAbstractSocket::SocketError error);
    void RearmQuickAck();

    QTcpSocket socket_;
    std::string host_;
    std::uint16_t port_ = 0;
    bool active_ = false;
};

}  // namespace lexon
