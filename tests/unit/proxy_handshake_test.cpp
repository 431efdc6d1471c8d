// The proxy handshake on its own: what each opening sends for the settings given, and
// the requests that follow the proxy's replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/proxy_handshake.h"
#include "support/bytes.h"

namespace lexon::test {
namespace {

using State = ProxyHandshake::State;

// SOCKS5 greetings per RFC 1928: version 5, one method offered, 0 for no authentication or 2 for
// username and password.
const std::string kGreeting = Bytes({5, 1, 0});
const std::string kLoginGreeting = Bytes({5, 1, 2});
// The expected HTTP opening begins with a bare CRLF before the CONNECT line and ends with an empty
// line.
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
        // Each case first drives a handshake to Connect, so a second Start must reset whatever
        // state the earlier opening left behind.
        ProxyHandshake handshake;
        handshake.Start(Proxy("SOCKS5", "NO"), &kServer);
        handshake.Feed(Bytes({5, 0}));
        ASSERT_EQ(handshake.state(), State::Connect);

        const ProxyHandshake::Step step =
            handshake.Start(Proxy(c.type, c.auth, c.login, c.password), &kServer);
        EXPECT_EQ(step.send, c.sent);
        EXPECT_EQ(handshake.state(), c.state);
        EXPECT_EQ(step.message, c.message);
        // No opening has any bytes to pass on to the client.
        EXPECT_EQ(step.passOn, "");
    }
}

TEST(ProxyHandshakeTest, TunnelTargetsThatCannotBeReached) {
    ProxyHandshake handshake;
    // Without a server, Start stays Idle and only reports, sending nothing.
    ProxyHandshake::Step step = handshake.Start(Proxy("SOCKS5", "NO"), nullptr);
    EXPECT_EQ(step.message, "! No server selected");
    EXPECT_EQ(step.send, "");
    EXPECT_EQ(handshake.state(), State::Idle);

    const ServersRec far{"Far", std::string(256, 'a'), 2628, false, {}};
    // A SOCKS5 domain name carries a one-byte length, so a 256-byte address is refused, while the
    // HTTP CONNECT line takes it.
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
        {"d", 65280, Bytes({5, 1, 0, 3, 1}) + "d" + Bytes({0xFF, 0x00})},
        // An address literal goes out as the address it is (RFC 1928 section 5): a proxy
        // may resolve no names, or resolve "::1" as no name at all.
        {"127.0.0.1", 65535, Bytes({5, 1, 0, 1, 127, 0, 0, 1, 0xFF, 0xFF})},
        {"0.255.10.200", 2628, Bytes({5, 1, 0, 1, 0, 255, 10, 200, 0x0A, 0x44})},
        {"::1", 2628, Bytes({5, 1, 0, 4}) + std::string(15, '\0') + Bytes({1, 0x0A, 0x44})},
        {"2001:DB8::a:1", 2628, Bytes({5, 1, 0, 4, 0x20, 0x01, 0x0D, 0xB8, 0, 0,    0,
                                       0, 0, 0, 0, 0,    0,    0x0A, 0,    1, 0x0A, 0x44})},
        {"1:2:3:4:5:6:7:8", 2628,
         Bytes({5, 1, 0, 4, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0x0A, 0x44})},
        {"::ffff:127.0.0.1", 2628,
         Bytes({5, 1, 0, 4}) + std::string(10, '\0') +
             Bytes({0xFF, 0xFF, 127, 0, 0, 1, 0x0A, 0x44})},
        {"fe80::", 2628,
         Bytes({5, 1, 0, 4, 0xFE, 0x80}) + std::string(14, '\0') + Bytes({0x0A, 0x44})},
        // Whatever is not a literal is a name, for the proxy to resolve.
        {"127.0.0.01", 2628, Bytes({5, 1, 0, 3, 10}) + "127.0.0.01" + Bytes({0x0A, 0x44})},
        {"127.0.0", 2628, Bytes({5, 1, 0, 3, 7}) + "127.0.0" + Bytes({0x0A, 0x44})},
        {"256.0.0.1", 2628, Bytes({5, 1, 0, 3, 9}) + "256.0.0.1" + Bytes({0x0A, 0x44})},
        {"1:2:3:4:5:6:7:8:9", 2628,
         Bytes({5, 1, 0, 3, 17}) + "1:2:3:4:5:6:7:8:9" + Bytes({0x0A, 0x44})},
        {"1::2::3", 2628, Bytes({5, 1, 0, 3, 7}) + "1::2::3" + Bytes({0x0A, 0x44})},
        {":1", 2628, Bytes({5, 1, 0, 3, 2}) + ":1" + Bytes({0x0A, 0x44})},
        {"12345::", 2628, Bytes({5, 1, 0, 3, 7}) + "12345::" + Bytes({0x0A, 0x44})},
        {"1.2.3.4::", 2628, Bytes({5, 1, 0, 3, 9}) + "1.2.3.4::" + Bytes({0x0A, 0x44})},
        {"fe80::1%eth0", 2628, Bytes({5, 1, 0, 3, 12}) + "fe80::1%eth0" + Bytes({0x0A, 0x44})},
        {std::string(255, 'a'), 0,
         Bytes({5, 1, 0, 3, 255}) + std::string(255, 'a') + Bytes({0, 0})},
    };
    // The request is version 5, command 1, reserved 0, then address type 1 with four bytes, 4 with
    // sixteen, or 3 with a length byte and the name, then the port high byte first: 2628 is 0x0A44
    // and 65280 is 0xFF00.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.substr(0, 10) + " " + std::to_string(c.port));
        // Only strict literals count as addresses: a leading zero, three parts, a part over 255,
        // two "::", nine groups or a zone suffix makes the text a name.
        const ServersRec server{"S", c.address, c.port, false, {}};
        ProxyHandshake handshake;
        EXPECT_EQ(handshake.Start(Proxy("SOCKS5", "NO"), &server).send, kGreeting);
        // The reply 5, 0 accepts no authentication, and the handshake answers it with the CONNECT
        // request.
        const ProxyHandshake::Step step = handshake.Feed(Bytes({5, 0}));
        EXPECT_EQ(step.send, c.request);
        EXPECT_EQ(handshake.state(), State::Connect);
    }
}

// An IPv6 address in the CONNECT line stands in brackets (RFC 9110 section 4.2.2),
// else its colons could not be told from the port's.
TEST(ProxyHandshakeTest, HttpConnectNamesTheServerInAuthorityForm) {
    const struct {
        const char* address;
        const char* target;
    } cases[] = {
        {"dict.test", "dict.test:2628"},
        {"127.0.0.1", "127.0.0.1:2628"},
        {"::1", "[::1]:2628"},
        {"2001:db8::a:1", "[2001:db8::a:1]:2628"},
        {"::ffff:127.0.0.1", "[::ffff:127.0.0.1]:2628"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const ServersRec server{"S", c.address, 2628, false, {}};
        ProxyHandshake handshake;
        // Only IPv6 literals get brackets; names and IPv4 addresses go out bare.
        EXPECT_EQ(handshake.Start(Proxy("HTTP", "NO"), &server).send,
                  std::string("\r\nCONNECT ") + c.target + " HTTP/1.0\r\n\r\n");
    }
}

// The answer's head is measured the same way however its bytes arrive: one just over
// the budget is refused in one piece as it is when its last byte comes late, and one
// that fits opens the tunnel either way.
TEST(ProxyHandshakeTest, AnswerHeadBudgetDoesNotDependOnTheSplit) {
    const std::size_t budget = Budgets().proxyAnswer;
    const std::string status = "HTTP/1.0 200 Connection established\r\n";
    const auto head = [&](std::size_t size) {
        // The padding makes the head exactly `size` bytes: status line, "X: ", padding and the
        // seven bytes of "X: \r\n\r\n" less the padding itself.
        const std::size_t padding = size - status.size() - std::string("X: \r\n\r\n").size();
        return status + "X: " + std::string(padding, 'a') + "\r\n\r\n";
    };
    const std::string greeting = "220 ready\r\n";
    // Heads from one under the budget to two over, each fed whole, split before its last byte, and
    // split before its last two bytes with the greeting as a third piece.
    for (const std::size_t size : {budget - 1, budget, budget + 1, budget + 2}) {
        const std::string answer = head(size);
        ASSERT_EQ(answer.size(), size);
        const bool fits = size <= budget;
        const std::vector<std::vector<std::string>> splits = {
            {answer + greeting},
            {answer.substr(0, size - 1), answer.substr(size - 1) + greeting},
            {answer.substr(0, size - 2), answer.substr(size - 2), greeting},
        };
        for (const auto& pieces : splits) {
            SCOPED_TRACE("head of " + std::to_string(size) + " bytes in " +
                         std::to_string(pieces.size()) + " pieces");
            ProxyHandshake handshake;
            handshake.Start(Proxy("HTTP", "NO"), &kServer);
            std::string passedOn;
            bool closed = false;
            for (const std::string& piece : pieces) {
                const ProxyHandshake::Step step = handshake.Feed(piece);
                passedOn += step.passOn;
                closed = closed || step.close;
                // Once the handshake closes, the remaining pieces are not fed.
                if (step.close) {
                    EXPECT_EQ(step.message, "! Proxy answer over 16 KiB, connection closed");
                    break;
                }
            }
            // A head over the budget closes the connection and passes nothing on; one that fits
            // passes on exactly the bytes after its blank line.
            EXPECT_EQ(closed, !fits);
            EXPECT_EQ(passedOn, fits ? greeting : "");
        }
    }
}

}  // namespace
}  // namespace lexon::test
