// What the input line and the "D" and "I" buttons send, and the input history.
#include <algorithm>

#include "client/dict_client.h"
#include "client/transcript.h"

namespace lexon {
namespace {

// The database name of a database line: the text before its first blank. A line
// without a blank names no database.
std::string DatabaseName(const std::string& line) {
    const std::size_t blank = line.find(' ');
    return blank == std::string::npos ? std::string() : line.substr(0, blank);
}

// The word of a DEFINE as a protocol parameter (RFC 2229 2.2): a word that is not an
// atom goes out as a quoted string, so "ice cream" is one parameter, and so does an
// empty word. A word that the user already quoted, and a plain word, go out as typed.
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

}  // namespace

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
    if (!socket_.Active()) {
        AddLine(window_, "! Not connected");
        return;
    }
    const Charset charset = ServerCharset();
    const std::string typed =
        charset == Charset::Utf8 ? window_.InputUnicode() : window_.InputText();
    if (typed.empty()) {
        AddLine(window_, window_.InputUnicode().empty()
                             ? "! Nothing to send"
                             : "! Not sent: the server is not set to UTF-8, and the text has "
                               "characters outside the local code page");
        return;
    }
    std::string work = typed;
    if (work.front() == '!') {
        work.erase(0, 1);
        // A server answers an empty line with nothing at all.
        if (work.empty())
            HoldOrSend("\r\n");
        else
            SendCommand(work + "\r\n", {Awaited::Plain, {}});
    } else {
        const std::string word = QuoteWord(WithoutOuterBlanks(work));
        if (window_.DatabaseIndex() <= 0)
            work = "DEFINE * " + word;
        else
            work = "DEFINE " + DatabaseName(window_.DatabaseText()) + " " + word;
        lastWord_ = typed;
        SendCommand(work + "\r\n", {Awaited::Definitions, typed});
    }
    AddLine(window_, "\r\n< " + typed, charset);
    const auto slot = static_cast<std::size_t>(historyIndex_);
    history_[slot] = typed;
    historyUtf8_[slot] = charset == Charset::Utf8;
    window_.SetInputText("");
    historyIndex_ = historyIndex_ % 10 + 1;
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

// Nothing is awaited while no connection is up: a reply can only come on a connection
// that exists when the command is sent.
void DictClient::DefDBClick() {
    if (!socket_.Active())
        return;
    SendCommand("SHOW DB\r\n", {Awaited::DatabaseList, {}});
}

void DictClient::DefInfoClick() {
    if (window_.DatabaseIndex() <= 0) {
        window_.MessageDlg("Please, select dictionary in left-hand list.", MsgKind::Error,
                           MsgButtons::Ok);
        return;
    }
    if (!socket_.Active())
        return;
    SendCommand("SHOW INFO " + DatabaseName(window_.DatabaseText()) + "\r\n", {Awaited::Plain, {}});
}

}  // namespace lexon
