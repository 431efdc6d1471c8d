// A SOCKS5 proxy of our own making, for what microsocks never does: replies that come
// one byte at a time, and the connect reply with the server's greeting in one write.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "support/qt_client.h"

namespace lexon::test {
namespace {

// Answers a greeting without login and a connect request, then greets as a DICT
// server: either each answer in one write, the connect reply and the greeting together,
// or the proxy's replies one byte at a time.
class ScriptedSocks {
  public:
    bool oneByteAtATime = false;

    ScriptedSocks() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* peer = server_.nextPendingConnection();
            peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            auto received = std::make_shared<QByteArray>();
            auto step = std::make_shared<int>(0);
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer, received, step] {
                received->append(peer->readAll());
                if (*step == 0 && received->size() >= 3) {
                    received->remove(0, 3);
                    *step = 1;
                    Answer(peer, QByteArray("\x05\x00", 2));
                }
                if (*step == 1 && received->size() >= 5 &&
                    received->size() >= 7 + static_cast<quint8>(received->at(4))) {
                    *step = 2;
                    Answer(peer, QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10),
                           "220 scripted server\r\n");
                }
            });
        });
    }
    std::uint16_t Port() const { return server_.serverPort(); }

  private:
    // The reply, then what the server behind the proxy sends, which always comes in one
    // piece: the client shows server text chunk by chunk.
    void Answer(QTcpSocket* peer, const QByteArray& reply, const QByteArray& server = {}) {
        if (!oneByteAtATime) {
            peer->write(reply + server);
            return;
        }
        for (qsizetype i = 0; i < reply.size(); ++i)
            QTimer::singleShot(static_cast<int>(2 * i), peer,
                               [peer, piece = reply.mid(i, 1)] { peer->write(piece); });
        if (!server.isEmpty())
            QTimer::singleShot(static_cast<int>(2 * reply.size()), peer,
                               [peer, server] { peer->write(server); });
    }

    QTcpServer server_;
};

class ScriptedSocksTest : public QtClientFixture {};

TEST_F(ScriptedSocksTest, TunnelOpensAndTheGreetingIsShown) {
    for (const bool oneByteAtATime : {false, true}) {
        SCOPED_TRACE(oneByteAtATime ? "one byte at a time" : "reply and greeting in one write");
        ScriptedSocks proxy;
        proxy.oneByteAtATime = oneByteAtATime;
        UseServer("dict.test", 2628);
        CurrentInfo.Proxy = {"SOCKS5", "127.0.0.1", std::to_string(proxy.Port()), "NO", "", ""};
        window.transcript.clear();
        ASSERT_TRUE(ConnectAndGreet()) << window.transcript;
        EXPECT_EQ(window.transcript,
                  "< Connecting to Test server ...\r\n220 scripted server\r\n \r\n");
        EXPECT_EQ(client.ProxyState(), ProxyHandshake::State::Open);
        client.Button1Click();
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace lexon::test
