// The proxy handshake: what the client sends to a SOCKS5 or HTTP CONNECT proxy once
// the connection to it is up, and how it reads the proxy's replies. The replies are
// read from the stream, so a reply cut into pieces is read whole, and whatever the
// server sent behind the last reply takes the normal course of the read frame.
#include <string_view>
#include <utility>

#include "client/dict_client.h"
#include "client/transcript.h"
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

// RFC 1928 section 4: CONNECT to a domain name (type 03) with the address as
// configured, a dotted IPv4 address too; the port high byte first.
std::string SocksConnectRequest(const ServersRec& server) {
    return Byte(0x05) + Byte(0x01) + Byte(0x00) + Byte(0x03) + Byte(server.Address.size()) +
           server.Address + Byte(server.Port >> 8) + Byte(server.Port & 0xFF);
}

// An empty line leads the request, which servers skip (RFC 7230 section 3.5). Proxies
// differ in which header they take the credentials from, so both carry them.
std::string HttpConnectRequest(const ServersRec& server, bool login) {
    std::string request =
        "\r\nCONNECT " + server.Address + ":" + std::to_string(server.Port) + " HTTP/1.0\r\n";
    if (login) {
        const ProxyRec& proxy = CurrentInfo.Proxy;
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

void DictClient::ProxyOpening() {
    handshake_.clear();
    headScanned_ = 0;
    const ProxyRec& proxy = CurrentInfo.Proxy;
    if (proxy.ProxyType == "NONE") {
        ProxyState = kProxyIdle;
        return;
    }
    const bool socks = proxy.ProxyType == "SOCKS5";
    const bool login = proxy.ProxyAuth == "YES";
    if ((!socks && proxy.ProxyType != "HTTP") || (!login && proxy.ProxyAuth != "NO"))
        return;

    ProxyState = kProxyIdle;
    // A stored password that could not be read is not sent in place of the real one.
    if (login && !proxy.UnreadablePassword.empty()) {
        AddLine(window_, "!The stored proxy password cannot be read; enter it again in Setup");
        return;
    }
    const ServersRec* server = TunnelTarget(socks);
    if (server == nullptr)
        return;
    if (!socks) {
        ProxyState = kProxyHttpAnswer;
        socket_.SendText(HttpConnectRequest(*server, login));
        return;
    }
    if (login &&
        (proxy.ProxyLogin.size() > kMaxSocksField || proxy.ProxyPassword.size() > kMaxSocksField)) {
        AddLine(window_, "!Proxy login or password longer than 255 bytes");
        return;
    }
    ProxyState = login ? kProxyLoginGreeting : kProxyGreeting;
    socket_.SendText(SocksGreeting(login));
}

// The selected server, when a tunnel can lead there; otherwise a line tells why not.
const ServersRec* DictClient::TunnelTarget(bool socks) {
    const ServersRec* server = SelectedServer();
    if (server == nullptr) {
        AddLine(window_, "! No server selected");
        return nullptr;
    }
    if (socks && server->Address.size() > kMaxSocksField) {
        AddLine(window_, "!Server address longer than 255 bytes");
        return nullptr;
    }
    return server;
}

std::string DictClient::ProxyReply(const std::string& chunk) {
    handshake_ += chunk;
    for (;;) {
        bool stepped = false;
        switch (ProxyState) {
            case kProxyLoginGreeting:
            case kProxyGreeting:
                stepped = MethodReplyStep();
                break;
            case kProxyLogin:
                stepped = LoginStatusStep();
                break;
            case kProxyConnect:
                stepped = ConnectReplyStep();
                break;
            case kProxyHttpAnswer:
                stepped = HttpAnswerStep();
                break;
            default:
                headScanned_ = 0;
                return std::exchange(handshake_, std::string());
        }
        if (!stepped)
            return {};
    }
}

// A refused step drops what the proxy sent with the refusal: it is no reply to wait
// for. The state stays, so the proxy's next bytes are read as the same reply again.
bool DictClient::MethodReplyStep() {
    if (handshake_.size() < 2)
        return false;
    const std::uint8_t method = Verdict(handshake_);
    if (method == 0x02 && ProxyState == kProxyLoginGreeting) {
        handshake_.erase(0, 2);
        ProxyState = kProxyLogin;
        socket_.SendText(
            SocksLoginRequest(CurrentInfo.Proxy.ProxyLogin, CurrentInfo.Proxy.ProxyPassword));
    } else if (method != 0x00) {
        handshake_.clear();
        AddLine(window_, "!Proxy method not supported");
    } else {
        handshake_.erase(0, 2);
        SendConnectRequest();
    }
    return true;
}

// RFC 1929 section 2: status 00 lets the client go on; after any other the proxy
// closes the connection.
bool DictClient::LoginStatusStep() {
    if (handshake_.size() < 2)
        return false;
    if (Verdict(handshake_) != 0x00) {
        handshake_.clear();
        AddLine(window_, "!Proxy refused the login");
    } else {
        handshake_.erase(0, 2);
        SendConnectRequest();
    }
    return true;
}

// Each step is sent only once the reply before it has come: some proxies drop what
// arrives ahead of its turn.
void DictClient::SendConnectRequest() {
    const ServersRec* server = TunnelTarget(true);
    if (server == nullptr) {
        ProxyState = kProxyIdle;
        return;
    }
    ProxyState = kProxyConnect;
    socket_.SendText(SocksConnectRequest(*server));
}

bool DictClient::ConnectReplyStep() {
    const std::size_t length = ConnectReplyLength(handshake_);
    if (length == 0 || handshake_.size() < length)
        return false;
    const std::uint8_t code = Verdict(handshake_);
    if (code != 0x00) {
        handshake_.clear();
        AddLine(window_, "Proxy error: " + std::to_string(code));
    } else {
        handshake_.erase(0, length);
        ProxyState = kProxyOpen;
    }
    return true;
}

// The answer's head ends with its first empty line. A 2xx status opens the tunnel and
// the head is dropped; any other answer is the proxy's word to the user and is shown
// whole, and so is text that is no HTTP answer at all.
bool DictClient::HttpAnswerStep() {
    std::size_t start = headScanned_;
    for (std::size_t end; (end = handshake_.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string_view line =
            LineContent(std::string_view(handshake_).substr(start, end + 1 - start));
        if (start == 0 && !line.starts_with("HTTP/")) {
            ProxyState = kProxyIdle;
            return true;
        }
        if (line.empty()) {
            const std::string_view statusLine =
                std::string_view(handshake_).substr(0, handshake_.find('\n') + 1);
            if (HttpSuccess(LineContent(statusLine)))
                handshake_.erase(0, end + 1);
            ProxyState = kProxyIdle;
            return true;
        }
    }
    headScanned_ = start;
    return false;
}

}  // namespace lexon
