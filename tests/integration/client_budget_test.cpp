// Peers that send without end: the client holds no more than its budgets, ends the
// request with a line that says why, and gives the memory back.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <limits>
#include <string>

#include "support/qt_client.h"

namespace lexon::test {
namespace {

// Greets (unless it stands for a proxy) and, once the first line comes, sends `head`
// and then `unit` again and again, for as long as the client keeps the connection or
// up to `limit` bytes. It writes only as fast as the client reads, so it holds little
// itself.
class EndlessServer {
  public:
    EndlessServer(bool greet, std::string head, const std::string& unit,
                  qint64 limit = std::numeric_limits<qint64>::max())
        : head_(std::move(head)), limit_(limit) {
        while (block_.size() < 64 * 1024)
            block_ += QByteArray::fromStdString(unit);
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, greet] {
            QTcpSocket* peer = server_.nextPendingConnection();
            if (greet)
                peer->write("220 endless server\r\n");
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] {
                if (!peer->canReadLine() || peer->property("streaming").toBool())
                    return;
                peer->readAll();
                peer->setProperty("streaming", true);
                peer->write(head_.c_str());
                Refill(peer);
            });
            QObject::connect(peer, &QTcpSocket::bytesWritten, [this, peer] { Refill(peer); });
        });
    }
    std::uint16_t Port() const { return server_.serverPort(); }

  private:
    void Refill(QTcpSocket* peer) {
        while (peer->property("streaming").toBool() &&
               peer->state() == QAbstractSocket::ConnectedState &&
               peer->bytesToWrite() < 4 * block_.size() && sent_ < limit_)
            sent_ += peer->write(block_);
    }

    std::string head_;
    qint64 limit_;
    qint64 sent_ = 0;
    QByteArray block_;
    QTcpServer server_;
};

class BudgetTest : public QtClientFixture {
  protected:
    void SetUp() override {
        QtClientFixture::SetUp();
        client.SetBudgets({.reply = std::size_t{1} << 20,
                           .replyLines = 100000,
                           .list = std::size_t{256} << 10,
                           .listLines = 20000,
                           .proxyAnswer = Budgets().proxyAnswer});
    }
};

// What the client may keep between replies: the line reader's small reserve.
const std::size_t kSmall = 128 * 1024;

TEST_F(BudgetTest, APeerThatSendsWithoutEndIsCutOff) {
    const struct {
        const char* name;
        const char* proxy;  // "HTTP" for a proxy that answers CONNECT without end
        const char* typed;  // "D" for the database button
        std::string head;
        std::string unit;
        std::string line;
    } cases[] = {
        {"a definition without end", "NONE", "x",
         "150 1 definitions retrieved\r\n151 \"x\" db \"A database\"\r\n", "a line of text\r\n",
         "! Reply over 1 MiB, connection closed"},
        {"one line without end", "NONE", "x",
         "150 1 definitions retrieved\r\n151 \"x\" db \"A database\"\r\n", "aaaaaaaa",
         "! Reply over 1 MiB, connection closed"},
        {"a line without end before the header", "NONE", "x", "", "aaaaaaaa",
         "! Reply over 1 MiB, connection closed"},
        {"a definition of empty lines", "NONE", "x",
         "150 1 definitions retrieved\r\n151 \"x\" db \"A database\"\r\n", "\r\n",
         "! Reply over 100,000 lines, connection closed"},
        {"a definition of 3-byte lines", "NONE", "x",
         "150 1 definitions retrieved\r\n151 \"x\" db \"A database\"\r\n", "a\r\n",
         "! Reply over 100,000 lines, connection closed"},
        {"a database list without end", "NONE", "D", "110 1000000 databases present\r\n",
         "db \"A database\"\r\n", "! Database list over 256 KiB, connection closed"},
        {"a database list of empty lines", "NONE", "D", "110 1000000 databases present\r\n", "\r\n",
         "! Database list over 20,000 lines, connection closed"},
        {"a database list of 3-byte lines", "NONE", "D", "110 1000000 databases present\r\n",
         "a\r\n", "! Database list over 20,000 lines, connection closed"},
        {"an HTTP proxy's answer head without end", "HTTP", "", "HTTP/1.0 200 OK\r\n",
         "X-Padding: aaaaaaaa\r\n", "! Proxy answer over 16 KiB, connection closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool proxy = std::string(c.proxy) == "HTTP";
        EndlessServer server(!proxy, c.head, c.unit);
        UseServer(proxy ? "dict.test" : "127.0.0.1", proxy ? 2628 : server.Port());
        CurrentInfo.Proxy = {c.proxy, "127.0.0.1", std::to_string(server.Port()), "NO", "", ""};
        window.transcript.clear();
        client.Button1Click();
        if (!proxy) {
            ASSERT_TRUE(WaitFor([this] {
                return socket.Active() && window.transcript.find("220 ") != std::string::npos;
            }));
            window.input = c.typed;
            if (std::string(c.typed) == "D")
                client.DefDBClick();
            else
                client.Button2Click();
        }
        ASSERT_TRUE(WaitFor([this] { return window.transcript.find("! ") != std::string::npos; }))
            << window.transcript.substr(0, 200);
        std::string shown = window.transcript;
        if (shown.ends_with("\r\n"))
            shown.resize(shown.size() - 2);
        EXPECT_EQ(shown.substr(shown.rfind("\r\n") + 2), c.line) << "the last line";
        EXPECT_FALSE(socket.Active());
        EXPECT_FALSE(window.connected);
        EXPECT_EQ(client.CommandState(), Awaited::Plain);
        EXPECT_LT(client.HeldCapacity(), kSmall);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Text that no request awaits is shown as it comes and never held, whatever the
// shape of its lines; the transcript bounds what it keeps of it. The server stops
// past the 4 MiB looked for: Qt's event loop on Windows ends a pass only once no
// message waits, and a server in the same thread that writes as fast as the client
// reads keeps one waiting for ever, so the wait would never look.
TEST_F(BudgetTest, PlainTextWithoutEndIsNotHeld) {
    for (const std::string unit : {"plain text without end\r\n", "\r\n", "a\r\n", "aaaaaaaa"}) {
        SCOPED_TRACE(unit);
        EndlessServer server(true, "", unit, qint64{5} << 20);
        UseServer("127.0.0.1", server.Port());
        window.transcript.clear();
        ASSERT_TRUE(ConnectAndGreet());
        window.input = "!STREAM";
        client.Button2Click();
        ASSERT_TRUE(WaitFor([this] { return window.transcript.size() > (std::size_t{4} << 20); }));
        EXPECT_TRUE(socket.Active());
        EXPECT_LT(client.HeldCapacity(), kSmall);
        client.DropConnection();
    }
}

// While a read handler holds the event loop (in a modal box), Qt reads on; what it
// keeps for the next read is bounded all the same.
TEST(QtSocketTest, WhatWaitsForTheNextReadIsBounded) {
    EndlessServer server(false, "", "plain text without end\r\n");
    QtSocket socket;
    socket.SetHost("127.0.0.1");
    socket.SetPort(server.Port());
    socket.Open();
    ASSERT_TRUE(QTest::qWaitFor([&socket] { return socket.Active(); }));
    socket.SendText("go\r\n");
    QTest::qWait(300);  // nobody reads meanwhile
    const std::string waiting = socket.ReceiveText();
    EXPECT_GT(waiting.size(), 0u);
    EXPECT_LE(waiting.size(), std::size_t{1} << 20);
}

}  // namespace
}  // namespace lexon::test
