// Where the socket connects, the Connect/Disconnect button, the indicator and the
// plain display of server text.
#include <gtest/gtest.h>

#include <functional>

#include "base/errors.h"
#include "support/client_fixture.h"

namespace lexon::test {
namespace {

class ConnectionTest : public ClientFixture {};

// Only exactly "HTTP" or "SOCKS5" points the socket at the proxy, even with no server names, and
// the port text may start with a blank; "NONE" targets the first server, or nothing without
// servers; a lower-case or empty type clears the host to "" and the port to 0.
TEST_F(ConnectionTest, SetProxyInfoTargets) {
    const struct {
        const char* type;
        const char* port;
        bool servers;
        std::string host;
        std::uint16_t expectedPort;
    } cases[] = {
        {"NONE", "", true, "127.0.0.1", 2628},
        {"NONE", "", false, "", 0},
        {"HTTP", "3128", true, "proxy.test", 3128},
        {"SOCKS5", "1080", false, "proxy.test", 1080},
        {"SOCKS5", " 65535", true, "proxy.test", 65535},
        {"socks5", "1080", true, "", 0},
        {"", "1080", true, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.port);
        CurrentInfo.Proxy.ProxyType = c.type;
        CurrentInfo.Proxy.ProxyAddress = "proxy.test";
        CurrentInfo.Proxy.ProxyPort = c.port;
        CurrentInfo.ServerNames =
            c.servers ? std::vector<std::string>{"x"} : std::vector<std::string>{};
        client.SetProxyInfo();
        EXPECT_EQ(socket.host, c.host);
        EXPECT_EQ(socket.port, c.expectedPort);
    }
}

// Hex, signed, empty, out-of-range and non-digit texts all throw ConvertError quoting the text;
// the host is set before the port is parsed, so the host changes while the port keeps 7, and
// nothing opens or is shown.
TEST_F(ConnectionTest, ProxyPortMustBeADecimalPort) {
    CurrentInfo.Proxy.ProxyType = "HTTP";
    CurrentInfo.Proxy.ProxyAddress = "proxy.test";
    for (const char* port : {"80a", "", "70000", "-1", "$50", "0x50"}) {
        SCOPED_TRACE(port);
        CurrentInfo.Proxy.ProxyPort = port;
        socket.host = "before";
        socket.port = 7;
        try {
            client.Button1Click();
            ADD_FAILURE() << "no error";
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(port) + "' is not a valid integer value");
        }
        EXPECT_EQ(socket.host, "proxy.test");
        EXPECT_EQ(socket.port, 7) << "the port keeps its value";
        EXPECT_EQ(socket.opened, 0);
        EXPECT_EQ(window.transcript, "");
    }
}

// The button toggles: the first click opens an attempt to entry 1, b.test:2629, the second
// abandons it with "Exiting...", and the third opens again.
TEST_F(ConnectionTest, ConnectAndDisconnectWithTheButton) {
    CurrentInfo.ServerNames.push_back("b");
    CurrentInfo.Servers.push_back({"Second", "b.test", 2629, false, {}});
    window.serverIndex = 1;
    client.Button1Click();
    EXPECT_EQ(socket.opened, 1);
    EXPECT_EQ(socket.host, "b.test");
    EXPECT_EQ(socket.port, 2629);
    EXPECT_EQ(window.transcript, "< Connecting to Second ...\r\n");

    client.Button1Click();
    EXPECT_FALSE(socket.connecting) << "Connect abandons the attempt under way";
    EXPECT_EQ(window.transcript, "< Connecting to Second ...\r\n< Exiting...\r\n");

    client.Button1Click();
    EXPECT_EQ(socket.opened, 2);
    EXPECT_TRUE(client.DropConnection()) << "as another server, Setup and activation do";
    EXPECT_FALSE(socket.connecting);
    EXPECT_FALSE(client.DropConnection()) << "nothing left to close";

    client.Button1Click();
    Connect();
    EXPECT_TRUE(window.connected);
    // On a live connection the click closes the socket, clears the indicator and notifies the
    // window exactly once.
    window.calls.clear();
    window.transcript.clear();
    client.Button1Click();
    EXPECT_FALSE(socket.active);
    EXPECT_FALSE(window.connected);
    EXPECT_EQ(window.calls, std::vector<std::string>{"disconnected"});
    EXPECT_EQ(window.transcript, "< Exiting...\r\n");
}

TEST_F(ConnectionTest, ConnectRefusedWithoutAServerOrHost) {
    window.serverIndex = -1;
    client.Button1Click();
    EXPECT_EQ(window.transcript, "! No server selected\r\n");
    EXPECT_EQ(socket.opened, 0);

    window.serverIndex = 0;
    // As in SetProxyInfoTargets, an unknown type leaves no host, so the click throws runtime_error
    // and adds no connecting line.
    CurrentInfo.Proxy.ProxyType = "other";
    EXPECT_THROW(client.Button1Click(), std::runtime_error);
    EXPECT_EQ(window.transcript, "! No server selected\r\n") << "no line after a failed Open";
}

// An attempt that ends without a connection drops what was held for it, names what
// the user gave, and tells the user unless completion alone opened it; the next
// command connects anew and sends only itself.
TEST_F(ConnectionTest, AFailedAttemptDropsWhatWasHeldForIt) {
    const struct {
        const char* name;
        std::function<void()> given;
        // Whether ConnectFailed reports the failure to the user.
        bool tell;
        // The one line expected, listing each held command quoted and in order; empty when nothing
        // was held.
        std::string line;
    } rows[] = {
        {"Connect", [this] { client.Button1Click(); }, true, ""},
        {"completion alone", [this] { client.Complete("dic"); }, false, ""},
        {"a look-up after completion",
         [this] {
             client.Complete("dic");
             Send("dictionary");
         },
         true, "! Not sent, no connection: \"dictionary\"\r\n"},
        {"a look-up, D and a raw line",
         [this] {
             Send("ice cream");
             client.DefDBClick();
             Send("!SHOW SERVER");
         },
         true, "! Not sent, no connection: \"ice cream\", \"SHOW DB\", \"SHOW SERVER\"\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.given();
        ASSERT_TRUE(socket.connecting);
        // Clearing the flag by hand stands for the attempt ending without a connection before the
        // client is told.
        socket.connecting = false;
        const std::size_t mark = window.transcript.size();
        EXPECT_EQ(client.ConnectFailed(), row.tell);
        EXPECT_EQ(Since(mark), row.line);
        EXPECT_EQ(client.CommandState(), Awaited::Plain);

        // The next Send must open a fresh attempt and, after the greeting, carry only its own
        // DEFINE, which shows that the row's held commands were dropped.
        const int opened = socket.opened;
        Send("dog");
        EXPECT_EQ(socket.opened, opened + 1);
        Up();
        Receive("220 ready\r\n");
        EXPECT_EQ(socket.sent, "DEFINE * dog\r\n");
        // Closing and clearing lets the next row start unconnected and with no sent bytes.
        socket.Close();
        socket.sent.clear();
    }

    // Typing does not knock again where its own attempt failed; the user's command does.
    client.Complete("dic");
    socket.connecting = false;
    client.ConnectFailed();
    // Counting from after the failure shows that typing adds no attempt and Send adds exactly one.
    const int opened = socket.opened;
    client.Complete("dict");
    EXPECT_EQ(socket.opened, opened);
    Send("dict");
    EXPECT_EQ(socket.opened, opened + 1);
}

TEST_F(ConnectionTest, PeerCloseOnlyTurnsTheIndicatorRed) {
    Connect();
    socket.Close();
    EXPECT_FALSE(window.connected);
    EXPECT_EQ(window.transcript, "");
}

// A greeting, or a 250 that follows a body's closing dot, is followed by a line holding one blank;
// a lone 250, a proxy's 200 and text without a line end are shown as received.
TEST_F(ConnectionTest, PlainPathAddsASpaceLineAfterEndsAndGreetings) {
    const struct {
        std::string chunk;
        std::string shown;
    } cases[] = {
        {"220 dictd ready\r\n", "220 dictd ready\r\n \r\n"},
        {"text\r\n.\r\n250 ok\r\n", "text\r\n.\r\n250 ok\r\n \r\n"},
        {"250 ok\r\n", "250 ok\r\n"},
        {".\r\n250 ok\r\n220 x", ".\r\n250 ok\r\n220 x\r\n \r\n "},
        {"no line end", "no line end"},
        {"200 Connection Established\r\n", "200 Connection Established\r\n"},
    };
    for (const auto& c : cases) {
        window.transcript.clear();
        Connect();
        Receive(c.chunk);
        EXPECT_EQ(window.transcript, c.shown);
    }
}

}  // namespace
}  // namespace lexon::test
