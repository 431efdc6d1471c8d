// What the client makes of the replies it reads: the database list after SHOW DB and
// the definitions after DEFINE. The reply reader gives them line by line, so what is
// shown never depends on how the network cut the reply; the "#" progress marks alone
// follow the chunks, one for each chunk that carries the reply forward.
#include <utility>

#include "client/dict_client.h"
#include "client/transcript.h"

namespace lexon {
namespace {

using Kind = ReplyEvent::Kind;

const std::string kSeparator(29, '-');

}  // namespace

void DictClient::ReadReplies(std::string_view bytes) {
    const bool greeted = reader_.Greeted();
    reader_.Append(bytes);
    if (OverBudget()) {
        EndOverBudget();
        return;
    }
    markedThisChunk_ = false;
    ReplyEvent event;
    while (reader_.Next(event)) {
        switch (reader_.awaited()) {
            case Awaited::DatabaseList:
                DatabaseListEvent(event);
                break;
            case Awaited::Definitions:
                DefinitionsEvent(event);
                break;
            default:
                PlainPath(event.line);
                break;
        }
    }
    if (!greeted && reader_.Greeted())
        SendHeld();
}

// Each byte of an awaited reply is either held unread or in the collected body.
bool DictClient::OverBudget() const {
    return reader_.awaited() != Awaited::Plain &&
           reader_.Unread() + responseBuffer_.size() > budgets_.reply;
}

void DictClient::EndOverBudget() {
    const char* what = reader_.awaited() == Awaited::DatabaseList ? "Database list" : "Reply";
    AddLine(window_,
            "! " + std::string(what) + " over " + SizeText(budgets_.reply) + ", connection closed");
    reader_.Restart();
    ReleaseReply();
    socket_.Close();
}

// A reply's body is no longer needed once it is shown or stored.
void DictClient::ReleaseReply() {
    std::string().swap(responseBuffer_);
}

void DictClient::Mark() {
    if (markedThisChunk_)
        return;
    AppendText(window_, "#");
    markedThisChunk_ = true;
}

void DictClient::DatabaseListEvent(const ReplyEvent& event) {
    switch (event.kind) {
        case Kind::CountHeader:
            responseBuffer_.clear();
            AppendText(window_, std::string(event.count) + " databases present: ");
            return;
        case Kind::OtherText:
            PlainPath(event.line);
            return;
        case Kind::ErrorStatus:
            if (!reader_.HeaderRead()) {
                AddLine(window_, event.content.starts_with("552")
                                     ? UTFDecoding(std::string(event.line))
                                     : std::string(event.line));
                reader_.EndReply();
                ReleaseReply();
                return;
            }
            break;
        default:
            break;
    }
    Mark();
    switch (event.kind) {
        case Kind::DatabaseLine:
            responseBuffer_.append(event.content).append("\r\n");
            break;
        case Kind::Completion:
            PopulateComboBox(responseBuffer_);
            AddLine(window_, "> List of Dictionaries comlete.\r\n");
            reader_.EndReply();
            ReleaseReply();
            break;
        case Kind::ErrorStatus:
            AddLine(window_, std::string(event.line));
            reader_.EndReply();
            ReleaseReply();
            break;
        default:
            break;
    }
}

void DictClient::DefinitionsEvent(const ReplyEvent& event) {
    switch (event.kind) {
        case Kind::CountHeader:
            responseBuffer_ = "\r\n";
            AppendText(window_, std::string(event.count) + " entries found: ");
            return;
        case Kind::OtherText:
            PlainPath(event.line);
            return;
        case Kind::ErrorStatus:
            if (!reader_.HeaderRead()) {
                AddLine(window_, std::string(event.line));
                reader_.EndReply();
                ReleaseReply();
                return;
            }
            break;
        default:
            break;
    }
    responseBuffer_ += event.line;
    if (event.kind == Kind::DefinitionHeader) {
        if (event.IsHeaderOf(WithoutOuterBlanks(lastWord_)))
            Mark();
        return;
    }
    if (event.kind == Kind::TextLine)
        return;
    // The completion line, or an error that ends the reply early: the body is shown
    // exactly as received, status and dot lines included.
    AppendText(window_, "\r\n" + responseBuffer_);
    AddLine(window_, kSeparator);
    reader_.EndReply();
    ReleaseReply();
}

void DictClient::PopulateComboBox(const std::string& text) {
    std::vector<std::string> lines = StrToArray(text);
    ServersRec* server = ConnectionServer();
    // The list is shown when it is the selected server's; with no server there is
    // nowhere to store it.
    if (server == nullptr || server == SelectedServer())
        ShowDatabases(window_, lines);
    if (server == nullptr)
        return;
    server->Bases = std::move(lines);
    settings_.Info2File(CurrentInfo);
}

void ShowDatabases(WindowPort& window, const std::vector<std::string>& lines) {
    window.ClearDatabases();
    window.AddDatabase("All dics");
    for (const std::string& line : lines)
        window.AddDatabase(line);
    window.SetDatabaseIndex(0);
}

std::vector<std::string> StrToArray(const std::string& text) {
    std::vector<std::string> result;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            result.push_back(std::move(current));
            current.clear();
            ++i;
        } else if (c != '\r' && c != '\n') {
            current += c;
        }
    }
    return result;
}

}  // namespace lexon
