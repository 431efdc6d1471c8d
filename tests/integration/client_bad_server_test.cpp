// A server that misbehaves: closes in the middle of a reply, sends a huge reply, ends
// lines with LF alone, sends NUL bytes, never answers, or resets the connection. The
// client must not crash or hang, and the next connection must start clean.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <string>

#include "support/qt_client.h"
#include "support/reset_on_close.h"

namespace lexon::test {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Greets every connection with `greeting` and answers each command line with what
// `answer` returns; `closeAfter` ends the connection once that answer is written.
// `received` keeps every line, and `ended` counts the connections that the client
// closed.
class ScriptedServer {
  public:
    std::string greeting = "220 scripted server\r\n";
    std::function<std::string(const std::string& command)> answer;
    bool closeAfter = false;
    std::string received;
    int ended = 0;

    ScriptedServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* peer = server_.nextPendingConnection();
            peer->write(greeting.data(), static_cast<qint64>(greeting.size()));
            QObject::connect(peer, &QTcpSocket::disconnected, [this] { ++ended; });
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] {
                while (peer->canReadLine()) {
                    const QByteArray line = peer->readLine();
                    received += line.toStdString();
                    const std::string reply = answer(line.toStdString());
                    peer->write(reply.data(), static_cast<qint64>(reply.size()));
                    if (closeAfter)
                        peer->disconnectFromHost();
                }
            });
        });
    }
    std::uint16_t Port() const { return server_.serverPort(); }

  private:
    QTcpServer server_;
};

class BadServerTest : public QtClientFixture {
  protected:
    ScriptedServer server;
    void SetUp() override {
        QtClientFixture::SetUp();
        UseServer("127.0.0.1", server.Port());
    }
};

const std::string kHeader = "150 1 definitions retrieved\r\n151 \"x\" db \"A database\"\r\n";

TEST_F(BadServerTest, ClosingInTheMiddleOfAReply) {
    server.answer = [](const std::string&) { return kHeader + "half a defin"; };
    server.closeAfter = true;
    ASSERT_TRUE(ConnectAndGreet());
    window.input = "x";
    client.Button2Click();
    ASSERT_TRUE(WaitFor([this] { return !socket.Active(); }));
    EXPECT_FALSE(window.connected);

    server.closeAfter = false;
    window.transcript.clear();
    ASSERT_TRUE(ConnectAndGreet());
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
    EXPECT_TRUE(window.transcript.ends_with("220 scripted server\r\n \r\n")) << "greeting shown";
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A server that answers the connection with a refusal in place of the greeting gets
// nothing: not the word typed before its line came, nor one typed after, which
// connects anew.
TEST_F(BadServerTest, AServerThatDoesNotGreetGetsNothing) {
    server.greeting = "421 server busy\r\n";
    server.answer = [](const std::string&) { return std::string(); };
    window.input = "zither";
    client.Button2Click();
    ASSERT_TRUE(WaitFor([this] { return server.ended == 1; }));
    EXPECT_EQ(server.received, "");
    EXPECT_FALSE(socket.Active());
    EXPECT_EQ(window.transcript,
              "< Connecting to Test server ...\r\n\r\n< zither\r\n421 server busy\r\n"
              "! Server did not greet; connection closed\r\n");
    EXPECT_EQ(errors, std::vector<std::string>{});

    server.greeting = "220 scripted server\r\n";
    window.input = "zither";
    client.Button2Click();
    ASSERT_TRUE(WaitFor([this] { return !server.received.empty(); }));
    EXPECT_EQ(server.received, "DEFINE * zither\r\n");
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(BadServerTest, OddRepliesStillComplete) {
    const std::string big(20 << 20, 'a');
    const struct {
        const char* name;
        std::string reply;
        std::string shows;
    } cases[] = {
        {"LF-only lines", "150 1 definitions retrieved\n151 \"x\" db \"D\"\ntext\n.\n250 ok\n",
         "\ntext\n.\n250 ok\n"},
        {"NUL bytes", kHeader + std::string("te\0xt\r\n.\r\n250 ok\r\n", 18),
         std::string("te\0xt", 5)},
        {"a 20 MB reply", kHeader + big + "\r\n.\r\n250 ok\r\n", "aaaa\r\n.\r\n250 ok\r\n"},
    };
    ASSERT_TRUE(ConnectAndGreet());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer = [&](const std::string&) { return c.reply; };
        ASSERT_TRUE(LookUp("x"));
        EXPECT_NE(window.transcript.find(c.shows), std::string::npos);
        EXPECT_NE(window.transcript.rfind(std::string(29, '-')), std::string::npos);
        EXPECT_LT(client.HeldCapacity(), std::size_t{128} << 10) << "memory given back";
    }
}

TEST_F(BadServerTest, ServerThatNeverAnswers) {
    server.answer = [](const std::string&) { return std::string(); };
    ASSERT_TRUE(ConnectAndGreet());
    window.input = "x";
    client.Button2Click();
    EXPECT_FALSE(WaitFor([this] { return client.CommandState() == Awaited::Plain; }, 300));

    client.Button1Click();  // the user gives up
    EXPECT_FALSE(socket.Active());
    server.answer = [](const std::string&) { return std::string("250 ok\r\n"); };
    window.transcript.clear();
    ASSERT_TRUE(ConnectAndGreet());
    EXPECT_EQ(client.CommandState(), Awaited::Plain) << "a new connection awaits nothing";
}

// The server ends the connection when it reads a command: in order, or with a reset.
TEST_F(BadServerTest, AResetIsAnErrorAndAnOrderlyCloseIsNot) {
    for (const bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "reset" : "orderly close");
        QTcpServer closing;
        closing.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&closing, &QTcpServer::newConnection, [&closing, reset] {
            QTcpSocket* peer = closing.nextPendingConnection();
            peer->write("220 closing server\r\n");
            QObject::connect(peer, &QTcpSocket::readyRead, [peer, reset] {
                peer->readAll();
                if (!reset) {
                    peer->disconnectFromHost();
                    return;
                }
                ResetOnClose(peer->socketDescriptor());
                peer->abort();
            });
        });
        UseServer("127.0.0.1", closing.serverPort());
        errors.clear();
        ASSERT_TRUE(ConnectAndGreet());
        window.input = "dog";
        client.Button2Click();
        ASSERT_TRUE(WaitFor([this] { return !socket.Active(); }));
        QCoreApplication::processEvents();
        EXPECT_FALSE(window.connected);
        // In the system's words, which differ between systems.
        if (reset)
            EXPECT_THAT(errors, ElementsAre(Not(AnyOf(IsEmpty(), StartsWith("Unknown error")))));
        else
            EXPECT_EQ(errors, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace lexon::test
