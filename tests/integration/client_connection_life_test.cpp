// Connection attempts that hang and peers that are slow to let a command through:
// scripted peers on loopback.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/hanging_listener.h"
#include "support/qt_client.h"

namespace lexon::test {
namespace {

// The canned reply to a look-up: a 150 count line, one 151 definition block ended by a lone ".",
// then 250. Answer sends it for any line starting with "DEFINE" and "250 ok" for every other line.
const std::string kDefinition =
    "150 1 definitions retrieved\r\n151 \"dog\" test \"Test\"\r\ndog\r\n  a slow animal\r\n"
    ".\r\n250 ok\r\n";

// A DICT server, directly or behind a SOCKS5 or HTTP proxy of our own making, that
// takes its time at every step, so that a command given at once arrives in the middle
// of the handshake or before the greeting. Like a real proxy, it reads one message a
// step and drops whatever else comes before its answer; the server keeps a command
// that comes before its greeting and answers it afterwards, as dictd does.
class SlowPeer {
  public:
    enum class Kind { Direct, Socks5, Http };
    // Each line Answer took from the buffer once the greeting had gone out, CR LF included, in
    // arrival order.
    std::vector<std::string> commands;  // what the DICT server was sent

    // Every accepted connection gets its own State, shared by its readyRead handler and its
    // pending timer, so buffers never mix between connections. Only a direct peer schedules its
    // greeting at once; a proxy kind first waits for the client's message.
    explicit SlowPeer(Kind kind) : kind_(kind) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* peer = server_.nextPendingConnection();
            auto state = std::make_shared<State>();
            if (kind_ == Kind::Direct)
                Later(peer, state, "220 slow server\r\n", Step::Dict);
            QObject::connect(peer, &QTcpSocket::readyRead,
                             [this, peer, state] { Read(peer, state); });
        });
    }
    // The port the system picked, since listen was asked for port 0.
    std::uint16_t Port() const { return server_.serverPort(); }

  private:
    // Greeting and Connect wait for a proxy message; Waiting lasts while a Later timer runs; Dict
    // answers DICT command lines.
    enum class Step { Greeting, Connect, Waiting, Dict };
    struct State {
        Step step = Step::Greeting;
        QByteArray received;
    };

    void Read(QTcpSocket* peer, const std::shared_ptr<State>& state) {
        QByteArray& received = state->received;
        received += peer->readAll();
        switch (state->step) {
            case Step::Greeting:
                if (kind_ == Kind::Socks5 && received.size() >= 3)
                    Later(peer, state, QByteArray("\x05\x00", 2), Step::Connect);
                else if (kind_ == Kind::Http && received.contains("\r\n\r\n"))
                    Later(peer, state,
                          "HTTP/1.0 200 Connection established\r\n\r\n220 slow server\r\n",
                          Step::Dict);
                return;
            case Step::Connect:
                // A SOCKS5 connect request by name has 4 header bytes, a length byte at index 4,
                // the name and 2 port bytes, so it is whole at 7 plus that length. For example,
                // "dict.test" (9 bytes) completes it at 16 bytes. The 10-byte reply carries a zero
                // IPv4 address, and the greeting follows in the same write.
                if (received.size() >= 5 &&
                    received.size() >= 7 + static_cast<quint8>(received.at(4)))
                    Later(peer, state,
                          QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10) +
                              "220 slow server\r\n",
                          Step::Dict);
                return;
            // While a proxy's answer is pending, anything more is dropped, as a proxy reading one
            // message per step would. A direct server keeps it, so a command sent before the
            // greeting is answered right after the greeting.
            case Step::Waiting:
                if (kind_ != Kind::Direct)
                    received.clear();
                return;
            case Step::Dict:
                Answer(peer, *state);
                return;
        }
    }

    void Answer(QTcpSocket* peer, State& state) {
        // Takes only complete lines; a partial line stays in received until its newline arrives.
        // Each line is answered at once and in order.
        for (qsizetype end; (end = state.received.indexOf('\n')) >= 0;) {
            const std::string line = state.received.left(end + 1).toStdString();
            state.received.remove(0, end + 1);
            commands.push_back(line);
            peer->write(line.starts_with("DEFINE") ? kDefinition.c_str() : "250 ok\r\n");
        }
    }

    // Answers after a while, and takes the next step then.
    void Later(QTcpSocket* peer, const std::shared_ptr<State>& state, const QByteArray& answer,
               Step next) {
        // Dropping the buffer here also discards bytes that came with the message just recognised,
        // such as a DEFINE sent right behind the SOCKS5 connect request.
        if (kind_ != Kind::Direct)
            state->received.clear();
        state->step = Step::Waiting;
        // The timer uses peer as its context, so it does not fire once that socket is gone. After
        // 100 ms it writes the answer and moves on. On entering Dict it answers at once any
        // command a direct server kept during Waiting.
        QTimer::singleShot(100, peer, [this, peer, state, answer, next] {
            peer->write(answer);
            state->step = next;
            if (next == Step::Dict)
                Answer(peer, *state);
        });
    }

    Kind kind_;
    QTcpServer server_;
};

class ConnectionLifeTest : public QtClientFixture {};

TEST_F(ConnectionLifeTest, AHangingAttemptIsAbandonedOrTimesOut) {
    HangingListener listener;
    UseServer("127.0.0.1", listener.Port());
    client.Button1Click();
    ASSERT_TRUE(socket.Connecting());
    client.Button1Click();
    EXPECT_FALSE(socket.Connecting()) << "Connect again abandons the attempt";
    EXPECT_EQ(window.transcript, "< Connecting to Test server ...\r\n< Exiting...\r\n");

    // A short time-out keeps the test quick. Clearing the transcript makes the comparison below
    // see only this attempt's lines.
    socket.SetConnectTimeout(std::chrono::milliseconds(200));
    window.transcript.clear();
    client.Button1Click();
    ASSERT_TRUE(WaitFor([this] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{"Connection timed out"});
    EXPECT_FALSE(socket.Connecting());
    EXPECT_FALSE(window.connected);
    EXPECT_EQ(window.transcript, "< Connecting to Test server ...\r\n");
}

// Proxy cases name a target host and port that only go into the proxy request, which SlowPeer
// never checks. Each answer arrives 100 ms after its request, so the look-up is typed well before
// the greeting.
TEST_F(ConnectionLifeTest, ALookUpTypedAtOnceWaitsForTheGreeting) {
    const struct {
        const char* name;
        SlowPeer::Kind kind;
        const char* proxyType;
    } cases[] = {
        {"a server that greets late", SlowPeer::Kind::Direct, "NONE"},
        {"a slow SOCKS5 proxy", SlowPeer::Kind::Socks5, "SOCKS5"},
        {"a slow HTTP proxy", SlowPeer::Kind::Http, "HTTP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlowPeer peer(c.kind);
        if (c.kind == SlowPeer::Kind::Direct) {
            UseServer("127.0.0.1", peer.Port());
        } else {
            UseServer("dict.test", 2628);
            // The proxy fields in order: type, host, port, auth flag, then an empty login and
            // password.
            CurrentInfo.Proxy = {c.proxyType, "127.0.0.1", std::to_string(peer.Port()),
                                 "NO",        "",          ""};
        }
        window.transcript.clear();
        client.Button1Click();
        // Active only means the TCP connection is up; the greeting is still at least one 100 ms
        // step away.
        ASSERT_TRUE(WaitFor([this] { return socket.Active(); }));
        window.input = "dog";
        client.Button2Click();
        // Twenty-nine dashes are the separator that ends a found definition. The 3-second limit
        // covers the several 100 ms steps of a proxy handshake.
        EXPECT_TRUE(WaitFor(
            [this] { return window.transcript.find(std::string(29, '-')) != std::string::npos; },
            3000))
            << window.transcript;
        EXPECT_NE(window.transcript.find("220 slow server\r\n \r\n"), std::string::npos);
        EXPECT_NE(window.transcript.find(" 1  entries found: #\r\n\r\n151 \"dog\""),
                  std::string::npos)
            << window.transcript;
        // Exactly one command reached the server: the early look-up was neither lost in the
        // handshake nor sent twice.
        EXPECT_EQ(peer.commands, std::vector<std::string>{"DEFINE * dog\r\n"});
        // Disconnects before this iteration's SlowPeer is destroyed, so the next case starts with
        // no connection.
        client.Button1Click();
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace lexon::test
