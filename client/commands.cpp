// What the input line and the "D" and "I" buttons send, and the input history.
#include <algorithm>
#include <optional>
#include <utility>

#include "base/translation.h"
#include "client/dict_client.h"
#include "client/fan_out.h"
#include "client/transcript.h"
#include "encoding/code_page.h"

namespace lexon {
namespace {

// The database name of a database line: the text before its first blank. A line
// without a blank names no database.
std::string DatabaseName(const std::string& line) {
    const std::size_t blank = line.find(' ');
    return blank == std::string::npos ? std::string() : line.substr(0, blank);
}

}  // namespace

// A word that is not an atom goes out as a quoted string, so "ice cream" is one
// parameter, and so does an empty word.
std::string QuoteWord(const std::string& word) {
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"')
        return word;
    if (!word.empty() && word.find_first_of(" \t\"'\\") == std::string::npos)
        return word;
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

namespace {

std::string DefineLine(const std::string& word, const std::string& database) {
    return "DEFINE " + database + " " + QuoteWord(WithoutOuterBlanks(word)) + "\r\n";
}

std::string MatchLine(const std::string& word, const std::string& database,
                      const std::string& strategy) {
    return "MATCH " + database + " " + strategy + " " + QuoteWord(WithoutOuterBlanks(word)) +
           "\r\n";
}

}  // namespace

std::size_t DefineLineSize(const std::string& word) {
    return DefineLine(word, "*").size();
}

std::string WithoutOuterBlanks(const std::string& typed) {
    const std::size_t first = typed.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return typed.substr(first, typed.find_last_not_of(" \t") + 1 - first);
}

// The text goes out as typed: in UTF-8 to a server that speaks it, else in the local
// code page, which then must hold every character (a text recalled from the history
// may have been typed for a UTF-8 server). Echo, history and the word of the "#" mark
// keep that form, so the mark compares the bytes that were sent.
void DictClient::Button2Click() {
    if (AllServersSelected() && !window_.InputUnicode().empty()) {
        const std::string typed = window_.InputUnicode();
        if (typed.front() == '!' && RefusedForAllServers())
            return;
        LookUpAll(typed);
        return;
    }
    const Charset charset = CommandUTF8() ? Charset::Utf8 : Charset::Local;
    const std::string typed =
        charset == Charset::Utf8 ? window_.InputUnicode() : window_.InputText();
    if (typed.empty()) {
        AddLine(window_, window_.InputUnicode().empty()
                             ? Tr("Client", "! Nothing to send")
                             : Tr("Client",
                                  "! Not sent: the server is not set to UTF-8, and the "
                                  "text has characters outside the local code page"));
        return;
    }
    const bool raw = typed.front() == '!';
    const std::string database = SelectedDatabaseName();
    if (!FitsCommandLine(raw ? typed.substr(1) + "\r\n" : DefineLine(typed, database)) ||
        !ConnectForCommand())
        return;
    std::string work = typed;
    if (raw) {
        work.erase(0, 1);
        // A server answers an empty line with nothing at all.
        if (work.empty())
            HoldOrSend("\r\n");
        else
            SendCommand(work + "\r\n", {Awaited::Plain, {}, {}});
    } else {
        Define(typed, database);
    }
    Remember(typed, charset);
    window_.SetInputText("");
}

std::string DictClient::SelectedDatabaseName() {
    return window_.DatabaseIndex() <= 0 ? "*" : DatabaseName(window_.DatabaseText());
}

bool DictClient::AllServersSelected() const {
    return fanOut_ != nullptr && !CurrentInfo.Servers.empty() &&
           window_.ServerIndex() == static_cast<int>(CurrentInfo.Servers.size());
}

bool DictClient::RefusedForAllServers() {
    if (!AllServersSelected())
        return false;
    AddLine(window_, Tr("Client",
                        "! Not sent: \"All servers\" takes only words; pick one server "
                        "for this"));
    return true;
}

// Each server gets the word in its own charset; the echo and the history keep it as
// typed, in UTF-8. The fan-out echoes the word when its look-up begins, which may be
// after one that still runs.
void DictClient::LookUpAll(const std::string& utf8) {
    if (!FitsCommandLine(DefineLine(utf8, "*")))
        return;
    lastWord_ = utf8;
    lookedUp_.Add(utf8);
    window_.WordLookedUp(utf8);
    KeepTyped(utf8, Charset::Utf8);
    window_.SetInputText("");
    fanOut_->LookUp(utf8);
}

void DictClient::LookUpUnechoed(const std::string& word) {
    const std::optional<std::string> sent = OutsideWord(word);
    if (!sent || !FitsCommandLine(DefineLine(*sent, "*")) || !ConnectForCommand())
        return;
    Define(*sent, "*");
}

bool DictClient::FitsCommandLine(const std::string& line) {
    if (line.size() <= kMostCommandLineBytes)
        return true;
    AddLine(window_, Tr("Client", "! Not sent: a command line may hold at most 1024 bytes"));
    return false;
}

// `word` is as it goes out: in UTF-8 for a server that speaks it.
void DictClient::Define(const std::string& word, const std::string& database) {
    lastWord_ = word;
    const std::string utf8 = CommandUTF8() ? word : Local2Unicode(word);
    lookedUp_.Add(utf8);
    window_.WordLookedUp(utf8);
    // The server's default strategy (RFC 2229 section 3.3) finds what it thinks close;
    // for a word that just fits a DEFINE the question is a byte too long, and is not
    // asked.
    std::string match = MatchLine(word, database, ".");
    if (match.size() > kMostCommandLineBytes)
        match.clear();
    SendCommand(DefineLine(word, database), {Awaited::Definitions, word, std::move(match)});
}

void DictClient::Remember(const std::string& typed, Charset charset) {
    AddLine(window_, "\r\n< " + typed, charset);
    window_.MarkEcho();
    KeepTyped(typed, charset);
}

void DictClient::KeepTyped(const std::string& typed, Charset charset) {
    const auto slot = static_cast<std::size_t>(historyIndex_);
    history_[slot] = typed;
    historyUtf8_[slot] = charset == Charset::Utf8;
    historyIndex_ = historyIndex_ % 10 + 1;
}

// A word from outside the window comes as UTF-8; a server without the flag gets it in
// the local code page, which must then hold every character of it.
std::optional<std::string> DictClient::OutsideWord(const std::string& utf8) {
    if (CommandUTF8())
        return utf8;
    std::optional<std::string> local = Unicode2Local(utf8);
    if (!local)
        AddLine(window_, Tr("Client",
                            "! Cannot look up the word: it holds characters that the "
                            "code page cannot hold"));
    return local;
}

void DictClient::LookUp(const std::string& word, const std::string& database) {
    if (AllServersSelected()) {
        LookUpAll(word);
        return;
    }
    const std::optional<std::string> sent = OutsideWord(word);
    const std::string target = database.empty() ? SelectedDatabaseName() : database;
    if (!sent || !FitsCommandLine(DefineLine(*sent, target)) || !ConnectForCommand())
        return;
    Define(*sent, target);
    Remember(*sent, ServerCharset());
}

void DictClient::Match(const std::string& word, const std::string& database,
                       const std::string& strategy) {
    const std::optional<std::string> sent = OutsideWord(word);
    if (!sent)
        return;
    const std::string line = MatchLine(*sent, database, strategy);
    if (!FitsCommandLine(line) || !ConnectForCommand())
        return;
    SendCommand(line, {Awaited::Plain, {}, {}});
    Remember(*sent, ServerCharset());
}

// Strategy names are atoms, but a server of the code page sent them in it.
void DictClient::FindWords(const std::string& text, const std::string& strategy) {
    const std::optional<std::string> sent = OutsideWord(text);
    if (!sent || WithoutOuterBlanks(*sent).empty())
        return;
    const std::string name =
        CommandUTF8() ? strategy : Unicode2Local(strategy).value_or(std::string());
    const std::string line = MatchLine(*sent, SelectedDatabaseName(), name);
    if (name.empty() || !FitsCommandLine(line) || !ConnectForCommand())
        return;
    SendCommand(line, {Awaited::FoundWords, *sent, name});
}

void DictClient::AddUnstoredServer(ServersRec server) {
    unstored_.push_back(CurrentInfo.Servers.size());
    CurrentInfo.ServerNames.push_back(server.Address);
    CurrentInfo.Servers.push_back(std::move(server));
}

void DictClient::Edit1KeyPress(char key) {
    if (key == '\r')
        Button2Click();
}

void DictClient::Edit1KeyDown(HistoryKey key) {
    if (std::all_of(history_.begin() + 1, history_.end(),
                    [](const std::string& slot) { return slot.empty(); }))
        return;
    do {
        if (key == HistoryKey::Up)
            historyIndex_ = historyIndex_ == 1 ? 10 : historyIndex_ - 1;
        else
            historyIndex_ = historyIndex_ == 10 ? 1 : historyIndex_ + 1;
    } while (history_[static_cast<std::size_t>(historyIndex_)].empty());
    const auto slot = static_cast<std::size_t>(historyIndex_);
    if (historyUtf8_[slot])
        window_.SetInputUnicode(history_[slot]);
    else
        window_.SetInputText(history_[slot]);
}

void DictClient::DefDBClick() {
    if (RefusedForAllServers() || !ConnectForCommand())
        return;
    SendCommand("SHOW DB\r\n", {Awaited::DatabaseList, {}, {}});
}

void DictClient::DefInfoClick() {
    if (RefusedForAllServers())
        return;
    if (window_.DatabaseIndex() <= 0) {
        window_.MessageDlg(Tr("Client", "Please, select dictionary in left-hand list."),
                           MsgKind::Error, MsgButtons::Ok);
        return;
    }
    if (!ConnectForCommand())
        return;
    SendCommand("SHOW INFO " + DatabaseName(window_.DatabaseText()) + "\r\n",
                {Awaited::Plain, {}, {}});
}

}  // namespace lexon
