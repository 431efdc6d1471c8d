// A look-up given while no connection is up connects first and goes out after the
// greeting, against a server that closes connections left idle, as dict.org does.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <string>

#include "support/qt_client.h"

namespace lexon::test {
namespace {

// Greets, answers every DEFINE with one definition of its word, and closes a
// connection that has been idle for `idleMs`.
class IdleClosingServer {
  public:
    int connections = 0;

    // Listening on port 0 takes any free loopback port, and Port() reports which one it got.
    explicit IdleClosingServer(int idleMs) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, idleMs] {
            QTcpSocket* peer = server_.nextPendingConnection();
            ++connections;
            // The timer is parented to the peer, so it goes with that socket; started after the
            // greeting, it closes a connection that never sends a command idleMs later.
            auto* idle = new QTimer(peer);
            idle->setSingleShot(true);
            idle->setInterval(idleMs);
            QObject::connect(idle, &QTimer::timeout, peer, &QTcpSocket::disconnectFromHost);
            peer->write("220 idle-closing server\r\n");
            idle->start();
            QObject::connect(peer, &QTcpSocket::readyRead, [peer, idle] {
                while (peer->canReadLine()) {
                    const std::string line = peer->readLine().trimmed().toStdString();
                    // The word is what follows the last space, so "DEFINE * apple" gives "apple";
                    // a line with no space wraps rfind's npos to 0 and uses the whole line.
                    const std::string word = line.substr(line.rfind(' ') + 1);
                    const std::string reply = "150 1 definitions retrieved\r\n151 \"" + word +
                                              "\" test \"Test\"\r\n" + word +
                                              "\r\n  defined here\r\n.\r\n250 ok\r\n";
                    peer->write(reply.data(), static_cast<qint64>(reply.size()));
                    // Each reply restarts the idle timer, so the close comes idleMs after the last
                    // answer.
                    idle->start();
                }
            });
        });
    }
    std::uint16_t Port() const { return server_.serverPort(); }

  private:
    QTcpServer server_;
};

class AutoConnectTest : public QtClientFixture {
  protected:
    // A 300 ms idle limit lets the test wait out the close quickly.
    IdleClosingServer server{300};
    void SetUp() override {
        QtClientFixture::SetUp();
        UseServer("127.0.0.1", server.Port());
    }
    bool Shows(const std::string& text) {
        return WaitFor([&] { return window.transcript.find(text) != std::string::npos; });
    }
};

TEST_F(AutoConnectTest, ALookUpConnectsAndConnectsAgainAfterAnIdleClose) {
    window.input = "apple";
    client.Button2Click();
    EXPECT_EQ(window.input, "");
    ASSERT_TRUE(Shows("apple\r\n  defined here\r\n")) << window.transcript;
    // The transcript opening with the connecting line shows that the look-up itself started the
    // connection.
    EXPECT_EQ(window.transcript.find("< Connecting to Test server ..."), 0u) << window.transcript;

    // The second look-up must come after this close, so that it has to connect again.
    ASSERT_TRUE(WaitFor([this] { return !socket.Active(); })) << "the server closes when idle";
    window.input = "pear";
    client.Button2Click();
    ASSERT_TRUE(Shows("pear\r\n  defined here\r\n")) << window.transcript;
    // Two connections, one for each look-up, the second opened after the idle close.
    EXPECT_EQ(server.connections, 2);
    EXPECT_EQ(window.transcript.find("! Not connected"), std::string::npos);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace lexon::test
