#include "client/dict_client.h"

#include <utility>

#include "base/integers.h"
#include "base/translation.h"
#include "client/transcript.h"
#include "encoding/code_page.h"

namespace lexon {

DictClient::DictClient(WindowPort& window, SocketPort& socket, SettingsFiles& settings)
    : window_(window), socket_(socket), settings_(settings) {}

ServersRec* DictClient::SelectedServer() {
    const int index = window_.ServerIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= CurrentInfo.Servers.size())
        return nullptr;
    return &CurrentInfo.Servers[static_cast<std::size_t>(index)];
}

// A server that a link listed for the session may share its address with a stored
// one on another port.
ServersRec* DictClient::ConnectionServer() {
    for (ServersRec& server : CurrentInfo.Servers)
        if (server.Address == connectionAddress_ && server.Port == connectionPort_)
            return &server;
    return nullptr;
}

bool DictClient::ConnectionUTF8() {
    const ServersRec* server = ConnectionServer();
    return server != nullptr && server->UTF8;
}

void DictClient::SetBudgets(const Budgets& budgets) {
    budgets_ = budgets;
    proxy_.SetBudget(budgets.proxyAnswer);
}

std::size_t DictClient::HeldCapacity() const {
    return responseBuffer_.capacity() + reader_.Capacity() + proxy_.Capacity();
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
// before the line is added. An attempt still under way is abandoned the same way:
// left alone, it would connect to a server that is no longer the one selected.
bool DictClient::DropConnection() {
    if (!socket_.Active() && !socket_.Connecting())
        return false;
    closing_ = true;
    socket_.Close();
    closing_ = false;
    // An attempt given up has no disconnect event; its commands go with it.
    held_.clear();
    reader_.Forget();
    AddLine(window_, Tr("Client", "< Exiting..."));
    return true;
}

void DictClient::Button1Click() {
    if (DropConnection() || RefusedForAllServers())
        return;
    OpenConnection();
}

bool DictClient::OpenConnection() {
    if (SelectedServer() == nullptr) {
        AddLine(window_, Tr("Client", "! No server selected"));
        return false;
    }
    // Commands given for an attempt that failed do not go out on this one.
    held_.clear();
    reader_.Forget();
    SetProxyInfo();
    connectionAddress_ = SelectedServer()->Address;
    connectionPort_ = SelectedServer()->Port;
    prefixMatch_ = PrefixMatch::Unknown;
    quietAttempt_ = false;
    quietlyFailed_.reset();
    socket_.Open();
    AddLine(window_, Format(Tr("Client", "< Connecting to %1 ..."), {SelectedServer()->Caption}));
    return true;
}

// A command given while no connection is up, also after the server closed an idle
// one, connects first instead of being refused; it waits for the greeting.
bool DictClient::CommandUTF8() {
    if (socket_.Active() || socket_.Connecting())
        return ConnectionUTF8();
    const ServersRec* server = SelectedServer();
    return server != nullptr && server->UTF8;
}

bool DictClient::ConnectForCommand(bool quiet) {
    if (socket_.Active() || socket_.Connecting()) {
        quietAttempt_ = quietAttempt_ && quiet;
        return true;
    }
    if (!OpenConnection())
        return false;
    quietAttempt_ = quiet;
    return true;
}

// A socket opened other than by Connect belongs to the server selected when it comes
// up.
void DictClient::ClientSocket1Connect() {
    window_.SetConnected(true);
    // What is awaited and held belongs to commands given while this connection was
    // being made; an earlier connection's were dropped when it ended.
    reader_.NewConnection();
    ReleaseResponseBuffer();
    if (connectionAddress_.empty() && SelectedServer() != nullptr) {
        connectionAddress_ = SelectedServer()->Address;
        connectionPort_ = SelectedServer()->Port;
    }
    ProxyStep(proxy_.Start(CurrentInfo.Proxy, ConnectionServer()));
}

// Replies awaited here will never come, and held commands will never go. A reply cut
// off here will never complete, so its memory goes back; not while the connection's
// bytes are being read, though (a box that the read opened lets the disconnect
// through): the reader's buffer is in use then.
void DictClient::ClientSocket1Disconnect() {
    window_.SetConnected(false);
    if (!closing_) {
        if (const std::string told = proxy_.Ended(); !told.empty())
            AddLine(window_, told);
    }
    held_.clear();
    reader_.Forget();
    // A strategy list asked for will not come; the next connection asks again.
    if (prefixMatch_ == PrefixMatch::Asking)
        prefixMatch_ = PrefixMatch::Unknown;
    if (reading_)
        return;
    reader_.DropUnread();
    ReleaseResponseBuffer();
}

void DictClient::ProxyStep(const ProxyHandshake::Step& step) {
    if (!step.send.empty())
        socket_.SendText(step.send);
    if (!step.message.empty())
        AddLine(window_, step.message);
    if (step.close)
        socket_.Close();
}

// A box or a wait that a read opens runs the event loop, which may deliver the next
// read meanwhile: PopulateComboBox stores a fetched database list, and that save may
// wait for another copy's lock. That read waits for the one under way, whose events
// still look into the reader's bytes, and is taken right after it.
void DictClient::ClientSocket1Read() {
    if (reading_) {
        readPending_ = true;
        return;
    }
    struct Reading {
        bool& flag;
        explicit Reading(bool& f) : flag(f) { flag = true; }
        ~Reading() { flag = false; }
    } reading(reading_);
    do {
        readPending_ = false;
        ReadChunk(socket_.ReceiveText());
    } while (readPending_);
}

void DictClient::ReadChunk(std::string chunk) {
    if (proxy_.Running()) {
        // The proxy's own replies end here; what follows them is the server's.
        ProxyHandshake::Step step = proxy_.Feed(chunk);
        ProxyStep(step);
        if (step.close || step.passOn.empty())
            return;
        chunk = std::move(step.passOn);
    }
    ReadReplies(chunk);
}

namespace {

// What a user would call a command that never went out: a look-up by its word, what
// completion and suggestions ask for by nothing at all, the rest by its line.
std::string ShownName(const std::string& line, const AwaitedReply& reply) {
    switch (reply.kind) {
        case Awaited::Definitions:
            return reply.word;
        case Awaited::Matches:
        case Awaited::Completions:
        case Awaited::Strategies:
            return {};
        default:
            return line.substr(0, line.find_last_not_of("\r\n") + 1);
    }
}

}  // namespace

void DictClient::SendCommand(const std::string& line, AwaitedReply reply) {
    std::string shown = ShownName(line, reply);
    reader_.Await(reply.kind, std::move(reply.word), std::move(reply.match));
    HoldOrSend(line, std::move(shown));
}

// While the proxy handshake runs, a command would reach the proxy, which takes it for
// part of the handshake; before the greeting it would mix with it. Either way it waits
// for the greeting. Closing the connection drops what waits. A server that refused
// to greet has had its say: what is typed then goes to it.
void DictClient::HoldOrSend(const std::string& line, std::string shown) {
    if (socket_.Connecting() || (socket_.Active() && reader_.greeting() == Greeting::Pending))
        held_.push_back({line, std::move(shown)});
    else
        socket_.SendText(line);
}

void DictClient::SendHeld() {
    for (const Held& held : std::exchange(held_, {}))
        socket_.SendText(held.line);
}

// Nothing will answer what was awaited on this attempt, and a completion that opened
// it ends quietly: the next command connects anew.
bool DictClient::ConnectFailed() {
    const bool tell = !std::exchange(quietAttempt_, false);
    if (!tell)
        quietlyFailed_.emplace(connectionAddress_, connectionPort_);
    std::string names;
    for (const Held& held : std::exchange(held_, {}))
        if (!held.shown.empty())
            names += (names.empty() ? "\"" : ", \"") + held.shown + "\"";
    reader_.Forget();
    completionSent_.clear();
    if (prefixMatch_ == PrefixMatch::Asking)
        prefixMatch_ = PrefixMatch::Unknown;
    if (names.empty())
        return tell;
    // The names are in the server's characters, and so must the rest be.
    std::string pattern =
        //: %1: the words or command lines given while the connection was being made,
        //: each in double quotes
        Tr("Client", "! Not sent, no connection: %1");
    if (ServerCharset() == Charset::Utf8)
        pattern = Local2Unicode(pattern);
    AddLine(window_, Format(pattern, {names}), ServerCharset());
    return tell;
}

void DictClient::ResetForActivation() {
    history_.fill(std::string());
    historyUtf8_.reset();
    historyIndex_ = 5;
    held_.clear();
    reader_.Forget();
    reader_.DropUnread();
    SettingsFolderTakesSaves();
}

// Server text as it comes, with a blank line after a finished reply or a greeting
// that the text shows. A character that the network split shows whole: the window
// joins UTF-8 pieces.
void DictClient::PlainPath(std::string_view text) {
    AppendText(window_, std::string(text), ServerCharset());
    if (text.find(".\r\n250 ok") != std::string_view::npos)
        AddLine(window_, " ");
    if (text.find("220 ") != std::string_view::npos)
        AddLine(window_, " ");
}

}  // namespace lexon
