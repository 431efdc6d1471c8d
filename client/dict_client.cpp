#include "client/dict_client.h"

#include "client/transcript.h"
#include "settings/errors.h"
#include "settings/local_text.h"

namespace lexon {
namespace {

// The proxy port as a number: decimal, 0 to 65535.
std::uint16_t ProxyPortNumber(const std::string& text) {
    const std::int32_t value = StrToInt(text);
    if (text.find_first_of("$xX") != std::string::npos || value < 0 || value > 65535)
        throw ConvertError("'" + text + "' is not a valid integer value");
    return static_cast<std::uint16_t>(value);
}

}  // namespace

DictClient::DictClient(WindowPort& window, SocketPort& socket, SettingsFiles& settings)
    : window_(window), socket_(socket), settings_(settings) {}

ServersRec* DictClient::SelectedServer() {
    const int index = window_.ServerIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= CurrentInfo.Servers.size())
        return nullptr;
    return &CurrentInfo.Servers[static_cast<std::size_t>(index)];
}

bool DictClient::SelectedServerUTF8() {
    const ServersRec* server = SelectedServer();
    return server != nullptr && server->UTF8;
}

void DictClient::SetProxyInfo() {
    const ProxyRec& proxy = CurrentInfo.Proxy;
    if (proxy.ProxyType == "NONE") {
        const ServersRec* server = CurrentInfo.ServerNames.empty() ? nullptr : SelectedServer();
        socket_.SetHost(server != nullptr ? server->Address : "");
        socket_.SetPort(server != nullptr ? server->Port : 0);
    } else if (proxy.ProxyType == "HTTP" || proxy.ProxyType == "SOCKS5") {
        socket_.SetHost(proxy.ProxyAddress);
        socket_.SetPort(ProxyPortNumber(proxy.ProxyPort));
    } else {
        socket_.SetHost("");
        socket_.SetPort(0);
    }
}

void DictClient::Button1Click() {
    if (socket_.Active()) {
        socket_.Close();
        AddLine(window_, "< Exiting...");
        return;
    }
    if (socket_.Connecting()) {
        AddLine(window_, "! Connecting already");
        return;
    }
    if (SelectedServer() == nullptr) {
        AddLine(window_, "! No server selected");
        return;
    }
    SetProxyInfo();
    socket_.Open();
    AddLine(window_, "< Connecting to " + SelectedServer()->Caption + " ...");
}

void DictClient::ClientSocket1Connect() {
    window_.SetIndicatorColor(clLime);
    window_.SetIndicatorFontColor(clLime);
    // A reply awaited on an earlier connection will never come on this one.
    CommandState = kPlain;
    phase_ = ReplyPhase::Header;
    lines_.Clear();
    decoder_.Reset();
    ProxyOpening();
}

void DictClient::ClientSocket1Disconnect() {
    window_.SetIndicatorColor(clRed);
    window_.SetIndicatorFontColor(clRed);
}

void DictClient::ClientSocket1Read() {
    std::string chunk = socket_.ReceiveText();
    if (ProxyState != kProxyIdle && ProxyState != kProxyOpen) {
        // The proxy's own replies end here; what follows them is the server's.
        chunk = ProxyReply(chunk);
        if (chunk.empty())
            return;
    }
    if (SelectedServerUTF8())
        chunk = decoder_.Decode(chunk);
    Dispatch(std::move(chunk));
}

void DictClient::Dispatch(std::string chunk) {
    switch (CommandState) {
        case kDatabaseList:
            GetDBs(chunk);
            break;
        case kDefinitions:
            GetDefinition(chunk);
            break;
        default:
            PlainPath(chunk);
            break;
    }
}

// Server text as it comes, with a blank line after a finished reply or a greeting
// that the chunk shows.
void DictClient::PlainPath(const std::string& chunk) {
    AppendText(window_, chunk);
    if (chunk.find(".\r\n250 ok") != std::string::npos)
        AddLine(window_, " ");
    if (chunk.find("220 ") != std::string::npos)
        AddLine(window_, " ");
}

}  // namespace lexon
