// The client through the Qt socket adapter and real proxies (microsocks, tinyproxy) to
// the test dictd: a tunnel gives what the direct connection gives, and a proxy's
// refusal reaches the user.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/peers.h"
#include "support/qt_client.h"

namespace lexon::test {
namespace {

// Needs both the test dictd and the proxies; the proxies count as running when SocksPort is
// non-zero.
class ClientProxyTest : public QtClientFixture {
  protected:
    void SetUp() override {
        QtClientFixture::SetUp();
        if (DictdPort() == 0)
            GTEST_FAIL() << kDictdNotRunning;
        if (SocksPort() == 0)
            GTEST_FAIL() << kProxiesNotRunning;
        UseServer("127.0.0.1", DictdPort());
    }

    // Proxy fields in the order type, host, port, auth flag, login and password. The default
    // password lets a refusal case replace only the password.
    void UseProxy(const char* type, std::uint16_t port, const char* auth,
                  const std::string& password = kProxyPassword) {
        CurrentInfo.Proxy = {type, "127.0.0.1", std::to_string(port), auth, kProxyLogin, password};
    }

    // What a look-up shows, but for the "#" progress marks, whose number follows the
    // chunks that the network made.
    std::string LookUpShows(const std::string& word) {
        // Removing the "#" marks lets the texts from a direct and a tunnelled look-up be compared
        // as equal strings.
        const std::size_t mark = window.transcript.size();
        if (!LookUp(word))
            return "no answer: " + window.transcript.substr(mark);
        std::string shown = window.transcript.substr(mark);
        shown.erase(std::remove(shown.begin(), shown.end(), '#'), shown.end());
        return shown;
    }
};

// The direct look-up is the reference that every tunnel must match exactly. After the greeting, a
// SOCKS5 handshake is expected to report Open and an HTTP one Idle.
TEST_F(ClientProxyTest, TunnelsGiveWhatTheDirectConnectionGives) {
    ASSERT_TRUE(ConnectAndGreet()) << window.transcript;
    const std::string direct = LookUpShows("apple");
    ASSERT_NE(direct.find(" 2  entries found: "), std::string::npos) << direct;
    client.Button1Click();

    const struct {
        const char* name;
        const char* type;
        std::uint16_t port;
        const char* auth;
        ProxyHandshake::State state;
    } cases[] = {
        {"SOCKS5 without login", "SOCKS5", SocksPort(), "NO", ProxyHandshake::State::Open},
        {"SOCKS5 with login", "SOCKS5", SocksLoginPort(), "YES", ProxyHandshake::State::Open},
        {"HTTP without login", "HTTP", HttpProxyPort(), "NO", ProxyHandshake::State::Idle},
        {"HTTP with Basic credentials", "HTTP", HttpLoginProxyPort(), "YES",
         ProxyHandshake::State::Idle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseProxy(c.type, c.port, c.auth);
        window.transcript.clear();
        ASSERT_TRUE(ConnectAndGreet()) << window.transcript;
        EXPECT_TRUE(window.transcript.starts_with("< Connecting to Test server ...\r\n220 "))
            << "nothing of the proxy shown: " << window.transcript;
        EXPECT_EQ(client.ProxyState(), c.state);
        EXPECT_EQ(LookUpShows("apple"), direct);
        client.Button1Click();
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Port 1 as the target has no listener behind the proxy, so SOCKS5 answers with reply code 5,
// shown as "Proxy error: 5". Refusals are expected in the transcript, never in errors.
TEST_F(ClientProxyTest, RefusalsAreShown) {
    const struct {
        const char* name;
        const char* type;
        std::uint16_t port;
        const char* auth;
        const char* password;
        std::uint16_t serverPort;  // 0: the test dictd
        const char* shows;
    } cases[] = {
        {"wrong SOCKS5 login", "SOCKS5", SocksLoginPort(), "YES", "wrong", 0,
         "!Proxy refused the login\r\n"},
        {"SOCKS5 login missing", "SOCKS5", SocksLoginPort(), "NO", kProxyPassword, 0,
         "!Proxy method not supported\r\n"},
        {"SOCKS5 target closed", "SOCKS5", SocksPort(), "NO", kProxyPassword, 1,
         "Proxy error: 5\r\n"},
        {"wrong HTTP password", "HTTP", HttpLoginProxyPort(), "YES", "wrong", 0,
         "HTTP/1.0 401 Unauthorized\r\n"},
        {"HTTP credentials missing", "HTTP", HttpLoginProxyPort(), "NO", kProxyPassword, 0,
         "HTTP/1.0 407 Proxy Authentication Required\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseServer("127.0.0.1", c.serverPort != 0 ? c.serverPort : DictdPort());
        UseProxy(c.type, c.port, c.auth, c.password);
        window.transcript.clear();
        client.Button1Click();
        EXPECT_TRUE(WaitFor([&] { return window.transcript.find(c.shows) != std::string::npos; }))
            << window.transcript;
        // A proxy that keeps the connection open after refusing is disconnected by a click, so the
        // next case starts with no connection.
        if (!WaitFor([this] { return !socket.Active(); }, 2000))
            client.Button1Click();
        // No greeting from the test dictd may reach the transcript once the proxy has refused.
        EXPECT_EQ(window.transcript.find("dictd"), std::string::npos) << "no server greeting";
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace lexon::test
