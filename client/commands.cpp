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

void DictClient::Button2Click() {
    if (!socket_.Active()) {
        AddLine(window_, "! Not connected");
        return;
    }
    const std::string typed = window_.InputText();
    if (typed.empty()) {
        AddLine(window_, "! Nothing to send");
        return;
    }
    std::string work = ConnectionUTF8() ? UTFEncoding(typed) : typed;
    if (!work.empty() && work.front() == '!') {
        work.erase(0, 1);
        // A server answers an empty line with nothing at all.
        if (work.empty())
            HoldOrSend("\r\n");
        else
            SendCommand(work + "\r\n", {Awaited::Plain, {}, {}});
    } else {
        const std::string word = QuoteWord(WithoutOuterBlanks(work));
        const std::string database =
            window_.DatabaseIndex() <= 0 ? "*" : DatabaseName(window_.DatabaseText());
        work = "DEFINE " + database + " " + word;
        lastWord_ = typed;
        // The server's default strategy (RFC 2229 section 3.3) finds what it thinks close.
        SendCommand(work + "\r\n",
                    {Awaited::Definitions, typed, "MATCH " + database + " . " + word + "\r\n"});
    }
    AddLine(window_, "\r\n< " + typed);
    history_[static_cast<std::size_t>(historyIndex_)] = typed;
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
    window_.SetInputText(history_[static_cast<std::size_t>(historyIndex_)]);
}

// Nothing is awaited while no connection is up: a reply can only come on a connection
// that exists when the command is sent.
void DictClient::DefDBClick() {
    if (!socket_.Active())
        return;
    SendCommand("SHOW DB\r\n", {Awaited::DatabaseList, {}, {}});
}

void DictClient::DefInfoClick() {
    if (window_.DatabaseIndex() <= 0) {
        window_.MessageDlg("Please, select dictionary in left-hand list.", MsgKind::Error,
                           MsgButtons::Ok);
        return;
    }
    if (!socket_.Active())
        return;
    SendCommand("SHOW INFO " + DatabaseName(window_.DatabaseText()) + "\r\n",
                {Awaited::Plain, {}, {}});
}

}  // namespace lexon
