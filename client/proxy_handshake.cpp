#include "client/proxy_handshake.h"

#include <optional>
#include <utility>

#include "base/translation.h"
#include "client/ip_literal.h"
#include "client/line_stream.h"
#include "encoding/base64.h"

namespace lexon {
namespace {

// A SOCKS5 name, login or password goes out behind a length byte.
constexpr std::size_t kMaxSocksField = 255;

std::string Byte(std::size_t value) {
    return std::string(1, static_cast<char>(value));
}

// RFC 1928 section 3: version 5 and one method, 00 (none) or 02 (user name and
// password).
std::string SocksGreeting(bool login) {
    return Byte(0x05) + Byte(0x01) + Byte(login ? 0x02 : 0x00);
}

// RFC 1929 section 2: version 1, then the login and the password, each behind its
// length.
std::string SocksLoginRequest(const std::string& login, const std::string& password) {
    return Byte(0x01) + Byte(login.size()) + login + Byte(password.size()) + password;
}

// RFC 1928 sections 4 and 5: CONNECT to an IPv4 address (type 01), an IPv6 address
// (type 04) or, for anything else, a domain name (type 03) as configured; the port
// high byte first. A proxy takes a literal sent as a name for a name to resolve, and
// may fail on it.
std::string SocksConnectRequest(const std::string& address, std::uint16_t port) {
    std::string destination;
    if (const std::optional<std::string> ipv4 = Ipv4Bytes(address))
        destination = Byte(0x01) + *ipv4;
    else if (const std::optional<std::string> ipv6 = Ipv6Bytes(address))
        destination = Byte(0x04) + *ipv6;
    else
        destination = Byte(0x03) + Byte(address.size()) + address;
    return Byte(0x05) + Byte(0x01) + Byte(0x00) + destination + Byte(port >> 8) + Byte(port & 0xFF);
}

// The server as a request target (RFC 9110 section 4.2.2): an IPv6 address stands in
// brackets, so that its colons are not taken for the port's.
std::string Authority(const ServersRec& server) {
    const std::string host =
        Ipv6Bytes(server.Address) ? "[" + server.Address + "]" : server.Address;
    return host + ":" + std::to_string(server.Port);
}

// An empty line leads the request, which servers skip (RFC 7230 section 3.5). Proxies
// differ in which header they take the credentials from, so both carry them.
std::string HttpConnectRequest(const ServersRec& server, const ProxyRec& proxy, bool login) {
    std::string request = "\r\nCONNECT " + Authority(server) + " HTTP/1.0\r\n";
    if (login) {
        const std::string credentials =
            Base64Encoding(proxy.ProxyLogin + ":" + proxy.ProxyPassword);
        request += "Authorization: Basic " + credentials + "\r\n";
        request += "Proxy-authorization: Basic " + credentials + "\r\n";
    }
    return request + "\r\n";
}

// The length of a connect reply by its address type (RFC 1928 section 6), 0 while too
// few bytes have come to tell. Of a type that RFC 1928 does not know, what has come
// is taken as the reply.
std::size_t ConnectReplyLength(const std::string& reply) {
    if (reply.size() < 4)
        return 0;
    switch (static_cast<std::uint8_t>(reply[3])) {
        case 0x01:
            return 10;
        case 0x04:
            return 22;
        case 0x03:
            return reply.size() < 5 ? 0 : 7 + static_cast<std::uint8_t>(reply[4]);
        default:
            return reply.size();
    }
}

// The second byte decides each SOCKS5 reply: the method chosen, the login status, the
// connect reply code. The first, the version, is not checked.
std::uint8_t Verdict(const std::string& reply) {
    return static_cast<std::uint8_t>(reply[1]);
}

// Whether the status line of an HTTP answer (RFC 7230 section 3.1.2) says 2xx.
bool HttpSuccess(std::string_view statusLine) {
    const std::size_t blank = statusLine.find(' ');
    if (blank == std::string_view::npos)
        return false;
    const std::string_view rest = statusLine.substr(blank + 1);
    return IsStatusLine(rest) && rest.front() == '2';
}

}  // namespace

ProxyHandshake::Step ProxyHandshake::Start(const ProxyRec& proxy, const ServersRec* server) {
    // Nothing of an earlier connection's handshake carries over: a state left from it
    // would take the new server's greeting for a proxy reply.
    std::string().swap(received_);
    headScanned_ = 0;
    state_ = State::Idle;
    refused_ = false;
    Step step;
    if (proxy.ProxyType == kProxyNone)
        return step;
    const bool socks = proxy.ProxyType == kProxySocks5;
    const bool login = proxy.ProxyAuth == kAuthYes;
    if ((!socks && proxy.ProxyType != kProxyHttp) || (!login && proxy.ProxyAuth != kAuthNo))
        return step;

    // A stored password that could not be read is not sent in place of the real one.
    if (login && !proxy.UnreadablePassword.empty()) {
        step.message =
            Tr("Proxy", "!The stored proxy password cannot be read; enter it again in Setup");
        return step;
    }
    if (server == nullptr) {
        step.message = Tr("Client", "! No server selected");
        return step;
    }
    if (socks && server->Address.size() > kMaxSocksField) {
        step.message = Tr("Proxy", "!Server address longer than 255 bytes");
        return step;
    }
    if (!socks) {
        state_ = State::HttpAnswer;
        step.send = HttpConnectRequest(*server, proxy, login);
        return step;
    }
    if (login &&
        (proxy.ProxyLogin.size() > kMaxSocksField || proxy.ProxyPassword.size() > kMaxSocksField)) {
        step.message = Tr("Proxy", "!Proxy login or password longer than 255 bytes");
        return step;
    }
    login_ = proxy.ProxyLogin;
    password_ = proxy.ProxyPassword;
    address_ = server->Address;
    port_ = server->Port;
    state_ = login ? State::LoginGreeting : State::Greeting;
    step.send = SocksGreeting(login);
    return step;
}

ProxyHandshake::Step ProxyHandshake::Feed(std::string_view bytes) {
    received_ += bytes;
    Step step;
    for (;;) {
        bool stepped = false;
        switch (state_) {
            case State::LoginGreeting:
            case State::Greeting:
                stepped = MethodReplyStep(step);
                break;
            case State::Login:
                stepped = LoginStatusStep(step);
                break;
            case State::Connect:
                stepped = ConnectReplyStep(step);
                break;
            case State::HttpAnswer:
                stepped = HttpAnswerStep();
                break;
            default:
                headScanned_ = 0;
                step.passOn = std::exchange(received_, std::string());
                return step;
        }
        if (!stepped)
            break;
    }
    // No answer a proxy gives before its tunnel opens comes near the budget: one that
    // goes past it is no answer.
    if (received_.size() > budget_) {
        std::string().swap(received_);
        headScanned_ = 0;
        state_ = State::Idle;
        step.message =
            Format(Tr("Proxy", "! Proxy answer over %1, connection closed"), {SizeText(budget_)});
        step.close = true;
    }
    refused_ = refused_ || !step.message.empty();
    return step;
}

std::string ProxyHandshake::Ended() const {
    if (!Running() || refused_)
        return std::string();
    return Tr("Proxy", "! Proxy closed the connection before it was set up");
}

// A refused step drops what the proxy sent with the refusal: it is no reply to wait
// for. The state stays, so the proxy's next bytes are read as the same reply again.
bool ProxyHandshake::MethodReplyStep(Step& step) {
    if (received_.size() < 2)
        return false;
    const std::uint8_t method = Verdict(received_);
    if (method == 0x02 && state_ == State::LoginGreeting) {
        received_.erase(0, 2);
        state_ = State::Login;
        step.send += SocksLoginRequest(login_, password_);
    } else if (method != 0x00) {
        received_.clear();
        step.message = Tr("Proxy", "!Proxy method not supported");
    } else {
        received_.erase(0, 2);
        SendConnectRequest(step);
    }
    return true;
}

// RFC 1929 section 2: status 00 lets the client go on; after any other the proxy
// closes the connection.
bool ProxyHandshake::LoginStatusStep(Step& step) {
    if (received_.size() < 2)
        return false;
    if (Verdict(received_) != 0x00) {
        received_.clear();
        step.message = Tr("Proxy", "!Proxy refused the login");
    } else {
        received_.erase(0, 2);
        SendConnectRequest(step);
    }
    return true;
}

// Each step is sent only once the reply before it has come: some proxies drop what
// arrives ahead of its turn.
void ProxyHandshake::SendConnectRequest(Step& step) {
    state_ = State::Connect;
    step.send += SocksConnectRequest(address_, port_);
}

bool ProxyHandshake::ConnectReplyStep(Step& step) {
    const std::size_t length = ConnectReplyLength(received_);
    if (length == 0 || received_.size() < length)
        return false;
    const std::uint8_t code = Verdict(received_);
    if (code != 0x00) {
        received_.clear();
        step.message = Format(Tr("Proxy", "Proxy error: %1"), {std::to_string(code)});
    } else {
        received_.erase(0, length);
        state_ = State::Open;
    }
    return true;
}

// The answer's head ends with its first empty line. A 2xx status opens the tunnel and
// the head is dropped; any other answer is the proxy's word to the user and is shown
// whole, and so is text that is no HTTP answer at all.
bool ProxyHandshake::HttpAnswerStep() {
    std::size_t start = headScanned_;
    for (std::size_t end; (end = received_.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string_view line =
            LineContent(std::string_view(received_).substr(start, end + 1 - start));
        // A head that ends past the budget is over it, as one that has not ended yet
        // is: the verdict does not depend on whether its last bytes came late.
        if (end >= budget_)
            break;
        if (start == 0 && !line.starts_with("HTTP/")) {
            state_ = State::Idle;
            return true;
        }
        if (line.empty()) {
            const std::string_view statusLine =
                std::string_view(received_).substr(0, received_.find('\n') + 1);
            if (HttpSuccess(LineContent(statusLine)))
                received_.erase(0, end + 1);
            state_ = State::Idle;
            return true;
        }
    }
    headScanned_ = start;
    return false;
}

}  // namespace lexon
