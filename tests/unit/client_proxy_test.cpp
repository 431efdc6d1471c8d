// The proxy handshake on a fake socket: the bytes of each opening and request, and the
// way the proxy's replies are read, however the network cuts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/bytes.h"
#include "support/client_fixture.h"

namespace lexon::test {
namespace {

const std::string kGreeting = Bytes({5, 1, 0});
const std::string kLoginGreeting = Bytes({5, 1, 2});
const std::string kLoginRequest = Bytes({1, 4}) + "user" + Bytes({2}) + "pw";
// To the fixture's server, 127.0.0.1 port 2628.
const std::string kConnectRequest = Bytes({5, 1, 0, 1, 127, 0, 0, 1, 0x0A, 0x44});
const std::string kIPv4Reply = Bytes({5, 0, 0, 1, 0, 0, 0, 0, 0, 0});
const std::string kHttpRequest = "\r\nCONNECT 127.0.0.1:2628 HTTP/1.0\r\n\r\n";
const std::string kTinyproxyHead =
    "HTTP/1.0 200 Connection established\r\nProxy-agent: tinyproxy/1.11.1\r\n\r\n";
const std::string kGreetingLine = "220 ready\r\n";
const std::string kGreetingShown = "220 ready\r\n \r\n";

class ProxyTest : public ClientFixture {
  protected:
    void UseProxy(const char* type, const char* auth, std::string login = "user",
                  std::string password = "pw") {
        CurrentInfo.Proxy.ProxyType = type;
        CurrentInfo.Proxy.ProxyAddress = "127.0.0.1";
        CurrentInfo.Proxy.ProxyPort = "1080";
        CurrentInfo.Proxy.ProxyAuth = auth;
        CurrentInfo.Proxy.ProxyLogin = std::move(login);
        CurrentInfo.Proxy.ProxyPassword = std::move(password);
    }

    // A fresh connection, then the proxy's bytes in the given chunks.
    void Run(const std::vector<std::string>& chunks) {
        window.transcript.clear();
        socket.sent.clear();
        Up();
        for (const auto& chunk : chunks)
            Receive(chunk);
    }
};

// Each script runs whole, one byte at a time, and cut in two at every place; the server
// text behind the proxy's part always comes with its last piece, as proxies send it.
TEST_F(ProxyTest, HandshakesEndTheSameHoweverTheRepliesAreCut) {
    SetUTFTable({{0xE9, 0xC3, 0xA9}});
    const struct {
        const char* name;
        const char* type;
        const char* auth;
        bool utf8;
        std::string proxy;  // what the proxy sends
        std::string after;  // what the server sends behind it
        std::string sent;
        ProxyHandshake::State state;
        std::string shown;
    } cases[] = {
        {"SOCKS5 without login", "SOCKS5", "NO", false, Bytes({5, 0}) + kIPv4Reply, kGreetingLine,
         kGreeting + kConnectRequest, ProxyHandshake::State::Open, kGreetingShown},
        {"SOCKS5 with login, bound to a name", "SOCKS5", "YES", false,
         Bytes({5, 2, 1, 0, 5, 0, 0, 3, 10}) + "proxy.test" + Bytes({0x1F, 0x90}), kGreetingLine,
         kLoginGreeting + kLoginRequest + kConnectRequest, ProxyHandshake::State::Open,
         kGreetingShown},
        {"login offered, none asked, bound to IPv6", "SOCKS5", "YES", false,
         Bytes({5, 0, 5, 0, 0, 4}) + std::string(18, '\x01'), kGreetingLine,
         kLoginGreeting + kConnectRequest, ProxyHandshake::State::Open, kGreetingShown},
        {"only the second byte decides", "SOCKS5", "NO", false,
         Bytes({4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}), kGreetingLine, kGreeting + kConnectRequest,
         ProxyHandshake::State::Open, kGreetingShown},
        {"replies undecoded, the greeting shown as UTF-8", "SOCKS5", "NO", true,
         Bytes({5, 0, 5, 0, 0, 1, 0xC3, 0xA9, 0xC3, 0xA9, 0xC3, 0xA9}), "220 caf\xC3\xA9\r\n",
         kGreeting + kConnectRequest, ProxyHandshake::State::Open, "220 caf\xC3\xA9\r\n \r\n"},
        {"method refused", "SOCKS5", "NO", false, Bytes({5, 0xFF}), "", kGreeting,
         ProxyHandshake::State::Greeting, "!Proxy method not supported\r\n"},
        {"login asked, none offered", "SOCKS5", "NO", false, Bytes({5, 2}), "", kGreeting,
         ProxyHandshake::State::Greeting, "!Proxy method not supported\r\n"},
        {"login refused", "SOCKS5", "YES", false, Bytes({5, 2, 1, 2}), "",
         kLoginGreeting + kLoginRequest, ProxyHandshake::State::Login,
         "!Proxy refused the login\r\n"},
        {"target refused", "SOCKS5", "NO", false, Bytes({5, 0, 5, 5, 0, 1, 0, 0, 0, 0, 0, 0}), "",
         kGreeting + kConnectRequest, ProxyHandshake::State::Connect, "Proxy error: 5\r\n"},
        {"HTTP tunnel", "HTTP", "NO", false, kTinyproxyHead, kGreetingLine, kHttpRequest,
         ProxyHandshake::State::Idle, kGreetingShown},
        {"HTTP 407 shown whole", "HTTP", "NO", false,
         "HTTP/1.0 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic\r\n\r\n",
         "<html>407</html>\r\n", kHttpRequest, ProxyHandshake::State::Idle,
         "HTTP/1.0 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic\r\n\r\n"
         "<html>407</html>\r\n"},
        {"HTTP 401 with LF line ends", "HTTP", "NO", false,
         "HTTP/1.0 401 Unauthorized\nServer: x\n\n", "<html>401</html>\n", kHttpRequest,
         ProxyHandshake::State::Idle, "HTTP/1.0 401 Unauthorized\nServer: x\n\n<html>401</html>\n"},
        {"no HTTP answer at all", "HTTP", "NO", false, kGreetingLine, "", kHttpRequest,
         ProxyHandshake::State::Idle, kGreetingShown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseProxy(c.type, c.auth);
        CurrentInfo.Servers[0].UTF8 = c.utf8;
        auto check = [&](const std::vector<std::string>& chunks, const std::string& how) {
            Run(chunks);
            EXPECT_EQ(socket.sent, c.sent) << how;
            EXPECT_EQ(client.ProxyState(), c.state) << how;
            EXPECT_EQ(window.transcript, c.shown) << how;
        };
        check({c.proxy + c.after}, "whole");
        std::vector<std::string> bytes;
        for (char b : c.proxy)
            bytes.emplace_back(1, b);
        bytes.back() += c.after;
        check(bytes, "one byte at a time");
        for (std::size_t at = 1; at < c.proxy.size(); ++at)
            check({c.proxy.substr(0, at), c.proxy.substr(at) + c.after},
                  "cut at " + std::to_string(at));
    }
}

// Only the answer that a CONNECT awaits is the proxy's; later the same words are the
// server's text.
TEST_F(ProxyTest, ConnectionEstablishedIsOrdinaryServerText) {
    const std::string text = "200 Connection established\r\n";
    UseProxy("HTTP", "NO");
    Run({kTinyproxyHead + kGreetingLine, text});
    EXPECT_EQ(window.transcript, kGreetingShown + text);

    // From a server reached directly it is shown as well; as its first line it is no
    // greeting.
    UseProxy("NONE", "NO");
    Run({text});
    EXPECT_EQ(window.transcript, text + "! Server did not greet; connection closed\r\n");
}

TEST_F(ProxyTest, ANewConnectionStartsAFreshHandshake) {
    UseProxy("SOCKS5", "NO");
    Run({Bytes({5})});
    Run({Bytes({5, 0})});
    EXPECT_EQ(socket.sent, kGreeting + kConnectRequest) << "half a reply is forgotten";

    UseProxy("HTTP", "NO");
    Run({"HTTP/1.0 407 Proxy Authentication Required\r\n"});
    Run({kTinyproxyHead + kGreetingLine});
    EXPECT_EQ(window.transcript, kGreetingShown) << "half an answer is forgotten";

    UseProxy("SOCKS5", "NO");
    Run({Bytes({5, 0xFF})});
    UseProxy("NONE", "NO");
    Run({kGreetingLine});
    EXPECT_EQ(client.ProxyState(), ProxyHandshake::State::Idle);
    EXPECT_EQ(window.transcript, kGreetingShown) << "a direct connection after a refusal";
}

// A proxy that closes before its tunnel is open (ssh -D when it cannot reach the
// server) is told of once; a refusal already told, the user's own disconnect and a
// close after the tunnel opened say nothing more.
TEST_F(ProxyTest, AProxyThatClosesDuringItsHandshakeIsToldOf) {
    const std::string closed = "! Proxy closed the connection before it was set up\r\n";
    const struct {
        const char* name;
        const char* type;
        std::string proxy;
        bool userCloses;
        std::string shown;
    } cases[] = {
        {"SOCKS5, no method reply", "SOCKS5", "", false, closed},
        {"SOCKS5, no connect reply", "SOCKS5", Bytes({5, 0}), false, closed},
        {"SOCKS5, half a connect reply", "SOCKS5", Bytes({5, 0, 5, 0}), false, closed},
        {"HTTP, no answer", "HTTP", "", false, closed},
        {"HTTP, half an answer head", "HTTP", "HTTP/1.0 200 OK\r\n", false, closed},
        {"target refused, told already", "SOCKS5",
         Bytes({5, 0}) + Bytes({5, 5, 0, 1}) + std::string(6, '\0'), false, "Proxy error: 5\r\n"},
        {"tunnel open", "SOCKS5", Bytes({5, 0}) + kIPv4Reply, false, ""},
        {"HTTP refusal shown", "HTTP", "HTTP/1.0 403 Forbidden\r\n\r\n", false,
         "HTTP/1.0 403 Forbidden\r\n\r\n"},
        {"the user disconnects", "SOCKS5", Bytes({5, 0}), true, "< Exiting...\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseProxy(c.type, "NO");
        Run({c.proxy});
        if (c.userCloses)
            client.DropConnection();
        else
            socket.Close();
        EXPECT_EQ(window.transcript, c.shown);
    }
}

}  // namespace
}  // namespace lexon::test
