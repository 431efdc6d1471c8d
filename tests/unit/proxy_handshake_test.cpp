// The proxy handshake on its own: what each opening sends for the settings given, and
// the requests that follow the proxy's replies.
#include <gtest/gtest.h>

#include <string>

#include "client/proxy_handshake.h"
#include "support/bytes.h"

namespace lexon::test {
namespace {

using State = ProxyHandshake::State;

const std::string kGreeting = Bytes({5, 1, 0});
const std::string kLoginGreeting = Bytes({5, 1, 2});
const std::string kHttpRequest = "\r\nCONNECT 127.0.0.1:2628 HTTP/1.0\r\n\r\n";
const ServersRec kServer{"Local", "127.0.0.1", 2628, false, {}};

ProxyRec Proxy(const char* type, const char* auth, std::string login = "user",
               std::string password = "pw") {
    return {type, "127.0.0.1", "1080", auth, std::move(login), std::move(password)};
}

TEST(ProxyHandshakeTest, OpeningSendsWhatTheSettingsAsk) {
    const std::string longText(256, 'x');
    const struct {
        const char* type;
        const char* auth;
        std::string login, password;
        std::string sent;
        State state;
        std::string message;
    } cases[] = {
        {"NONE", "YES", "user", "pw", "", State::Idle, ""},
        {"SOCKS5", "YES", "user", "pw", kLoginGreeting, State::LoginGreeting, ""},
        {"SOCKS5", "NO", "user", "pw", kGreeting, State::Greeting, ""},
        {"HTTP", "NO", "user", "pw", kHttpRequest, State::HttpAnswer, ""},
        {"HTTP", "YES", "user", "pass",
         "\r\nCONNECT 127.0.0.1:2628 HTTP/1.0\r\nAuthorization: Basic dXNlcjpwYXNz\r\n"
         "Proxy-authorization: Basic dXNlcjpwYXNz\r\n\r\n",
         State::HttpAnswer, ""},
        {"HTTP", "YES", "", "",
         "\r\nCONNECT 127.0.0.1:2628 HTTP/1.0\r\nAuthorization: Basic Og==\r\n"
         "Proxy-authorization: Basic Og==\r\n\r\n",
         State::HttpAnswer, ""},
        {"SOCKS5", "yes", "user", "pw", "", State::Idle, ""},
        {"HTTP", "", "user", "pw", "", State::Idle, ""},
        {"SOCKS5", "YES", "user", std::string(255, 'p'), kLoginGreeting, State::LoginGreeting, ""},
        {"SOCKS5", "YES", longText, "pw", "", State::Idle,
         "!Proxy login or password longer than 255 bytes"},
        {"SOCKS5", "YES", "user", longText, "", State::Idle,
         "!Proxy login or password longer than 255 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.auth + " login of " +
                     std::to_string(c.login.size()) + ", password of " +
                     std::to_string(c.password.size()));
        ProxyHandshake handshake;
        handshake.Start(Proxy("SOCKS5", "NO"), &kServer);
        handshake.Feed(Bytes({5, 0}));
        ASSERT_EQ(handshake.state(), State::Connect);

        const ProxyHandshake::Step step =
            handshake.Start(Proxy(c.type, c.auth, c.login, c.password), &kServer);
        EXPECT_EQ(step.send, c.sent);
        EXPECT_EQ(handshake.state(), c.state);
        EXPECT_EQ(step.message, c.message);
        EXPECT_EQ(step.passOn, "");
    }
}

TEST(ProxyHandshakeTest, TunnelTargetsThatCannotBeReached) {
    ProxyHandshake handshake;
    ProxyHandshake::Step step = handshake.Start(Proxy("SOCKS5", "NO"), nullptr);
    EXPECT_EQ(step.message, "! No server selected");
    EXPECT_EQ(step.send, "");
    EXPECT_EQ(handshake.state(), State::Idle);

    const ServersRec far{"Far", std::string(256, 'a'), 2628, false, {}};
    step = handshake.Start(Proxy("SOCKS5", "NO"), &far);
    EXPECT_EQ(step.send, "");
    EXPECT_EQ(handshake.state(), State::Idle);
    EXPECT_EQ(step.message, "!Server address longer than 255 bytes");

    step = handshake.Start(Proxy("HTTP", "NO"), &far);
    EXPECT_TRUE(step.send.starts_with("\r\nCONNECT aaaa")) << "HTTP has no such limit";
}

TEST(ProxyHandshakeTest, ConnectRequestCarriesTheServer) {
    const struct {
        std::string address;
        std::uint16_t port;
        std::string request;
    } cases[] = {
        {"dict.test", 2628, Bytes({5, 1, 0, 3, 9}) + "dict.test" + Bytes({0x0A, 0x44})},
        {"10.0.0.1", 65535, Bytes({5, 1, 0, 3, 8}) + "10.0.0.1" + Bytes({0xFF, 0xFF})},
        {"d", 65280, Bytes({5, 1, 0, 3, 1}) + "d" + Bytes({0xFF, 0x00})},
        {std::string(255, 'a'), 0,
         Bytes({5, 1, 0, 3, 255}) + std::string(255, 'a') + Bytes({0, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.substr(0, 10) + " " + std::to_string(c.port));
        const ServersRec server{"S", c.address, c.port, false, {}};
        ProxyHandshake handshake;
        EXPECT_EQ(handshake.Start(Proxy("SOCKS5", "NO"), &server).send, kGreeting);
        const ProxyHandshake::Step step = handshake.Feed(Bytes({5, 0}));
        EXPECT_EQ(step.send, c.request);
        EXPECT_EQ(handshake.state(), State::Connect);
    }
}

}  // namespace
}  // namespace lexon::test
