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
// atom goes out as a quoted string, so "ice cream" is one parameter. A word that the
// user already quoted, and a plain word, go out as typed.
std::string QuoteWord(const std::string& word) {
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"')
        return word;
    if (word.find_first_of(" \t\"'\\") == std::string::npos)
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

void DictClient::AwaitReply(std::uint8_t state) {
    CommandState = state;
    phase_ = ReplyPhase::Header;
    lines_.Clear();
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
    std::string work = SelectedServerUTF8() ? UTFEncoding(typed) : typed;
    if (!work.empty() && work.front() == '!') {
        work.erase(0, 1);
    } else {
        const std::string word = QuoteWord(work);
        if (window_.DatabaseIndex() <= 0)
            work = "DEFINE * " + word;
        else
            work = "DEFINE " + DatabaseName(window_.DatabaseText()) + " " + word;
        LastWord = typed;
        AwaitReply(kDefinitions);
    }
    socket_.SendText(work + "\r\n");
    AddLine(window_, "\r\n< " + typed);
    History[static_cast<std::size_t>(HistoryIndex)] = typed;
    window_.SetInputText("");
    HistoryIndex = HistoryIndex % 10 + 1;
}

void DictClient::Edit1KeyPress(char key) {
    if (key == '\r')
        Button2Click();
}

void DictClient::Edit1KeyDown(int key) {
    if (key != kKeyUp && key != kKeyDown)
        return;
    if (std::all_of(History.begin() + 1, History.end(),
                    [](const std::string& slot) { return slot.empty(); }))
        return;
    do {
        if (key == kKeyUp)
            HistoryIndex = HistoryIndex == 1 ? 10 : HistoryIndex - 1;
        else
            HistoryIndex = HistoryIndex == 10 ? 1 : HistoryIndex + 1;
    } while (History[static_cast<std::size_t>(HistoryIndex)].empty());
    window_.SetInputText(History[static_cast<std::size_t>(HistoryIndex)]);
}

// Nothing is awaited while no connection is up: a reply can only come on a connection
// that exists when the command is sent.
void DictClient::DefDBClick() {
    if (!socket_.Active())
        return;
    socket_.SendText("SHOW DB\r\n");
    AwaitReply(kDatabaseList);
}

void DictClient::DefInfoClick() {
    if (window_.DatabaseIndex() <= 0) {
        window_.MessageDlg("Please, select dictionary in left-hand list.", MsgKind::Error,
                           MsgButtons::Ok);
        return;
    }
    socket_.SendText("SHOW INFO " + DatabaseName(window_.DatabaseText()) + "\r\n");
}

}  // namespace lexon
