#include "client/dict_client.h"

#include "base/integers.h"
#include "client/transcript.h"

namespace lexon {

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
    if (proxy.ProxyType == kProxyNone) {
        const ServersRec* server = CurrentInfo.ServerNames.empty() ? nullptr : SelectedServer();
        socket_.SetHost(server != nullptr ? server->Address : "");
        socket_.SetPort(server != nullptr ? server->Port : 0);
    } else if (proxy.ProxyType == kProxyHttp || proxy.ProxyType == kProxySocks5) {
        socket_.SetHost(proxy.ProxyAddress);
        socket_.SetPort(StrToDecimalPort(proxy.ProxyPort));
    } else {
        socket_.SetHost("");
        socket_.SetPort(0);
    }
}

// Closing runs the disconnect event before it returns, so the indicator has turned
// before the line is added.
bool DictClient::DropConnection() {
    if (!socket_.Active())
        return false;
    socket_.Close();
    AddLine(window_, "< Exiting...");
    return true;
}

void DictClient::Button1Click() {
    if (DropConnection())
        return;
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
    window_.SetConnected(true);
    // A reply awaited on an earlier connection will never come on this one.
    reader_.Await(Awaited::Plain);
    decoder_.Reset();
    ProxyStep(proxy_.Start(CurrentInfo.Proxy, SelectedServer()));
}

void DictClient::ClientSocket1Disconnect() {
    window_.SetConnected(false);
}

void DictClient::ProxyStep(const ProxyHandshake::Step& step) {
    if (!step.send.empty())
        socket_.SendText(step.send);
    if (!step.message.empty())
        AddLine(window_, step.message);
}

void DictClient::ClientSocket1Read() {
    std::string chunk = socket_.ReceiveText();
    if (proxy_.Running()) {
        // The proxy's own replies end here; what follows them is the server's.
        ProxyHandshake::Step step = proxy_.Feed(chunk);
        ProxyStep(step);
        if (step.passOn.empty())
            return;
        chunk = std::move(step.passOn);
    }
    if (SelectedServerUTF8())
        chunk = decoder_.Decode(chunk);
    ReadReplies(chunk);
}

void DictClient::ResetForActivation() {
    history_.fill(std::string());
    historyIndex_ = 5;
    reader_.Await(Awaited::Plain);
}

// Server text as it comes, with a blank line after a finished reply or a greeting
// that the text shows.
void DictClient::PlainPath(std::string_view text) {
    AppendText(window_, std::string(text));
    if (text.find(".\r\n250 ok") != std::string_view::npos)
        AddLine(window_, " ");
    if (text.find("220 ") != std::string_view::npos)
        AddLine(window_, " ");
}

}  // namespace lexon
