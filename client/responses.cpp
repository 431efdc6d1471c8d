// What the client makes of the replies it reads: the database list after SHOW DB and
// the definitions after DEFINE. The reply reader gives them line by line, so what is
// shown never depends on how the network cut the reply; the "#" progress marks alone
// follow the chunks, one for each chunk that carries the reply forward.
#include <algorithm>
#include <exception>
#include <utility>

#include "base/translation.h"
#include "client/dict_client.h"
#include "client/transcript.h"
#include "encoding/code_page.h"
#include "encoding/utf_table.h"
#include "settings/location.h"
#include "settings/save_lock.h"

namespace lexon {
namespace {

using Kind = ReplyEvent::Kind;

const std::string kSeparator(29, '-');

// At most this many similar words are shown: the best the server found.
constexpr std::size_t kMostSimilarWords = 20;

}  // namespace

std::string MatchedWord(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos)
        return {};
    std::string_view rest = line.substr(blank + 1);
    if (!rest.starts_with('"'))
        return std::string(rest.substr(0, rest.find(' ')));
    std::string word;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"')
            return word;
        if (rest[i] == '\\' && i + 1 < rest.size())
            ++i;
        word += rest[i];
    }
    return {};
}

void DictClient::ReadReplies(std::string_view bytes) {
    const bool greeting = reader_.greeting() == Greeting::Pending;
    reader_.Append(bytes);
    if (OverBudget()) {
        EndOverBudget();
        return;
    }
    // A first status line other than the greeting ("421 busy") says the server will not
    // serve this connection: the commands held for it are dropped with their replies,
    // and once its line is shown the connection is closed, so that nothing typed later
    // goes to it and the next command connects anew.
    const bool refused = greeting && reader_.greeting() == Greeting::Refused;
    if (refused) {
        reader_.Forget();
        held_.clear();
    }
    markedThisChunk_ = false;
    ReplyEvent event;
    while (reader_.Next(event)) {
        const std::size_t awaiting = reader_.AwaitedCount();
        if (event.kind == Kind::OtherText)
            PlainPath(event.line);
        else if (reader_.awaited() == Awaited::DatabaseList)
            DatabaseListEvent(event);
        else if (reader_.awaited() == Awaited::Matches)
            MatchesEvent(event);
        else if (reader_.awaited() == Awaited::Completions)
            CompletionsEvent(event);
        else if (reader_.awaited() == Awaited::Strategies)
            StrategiesEvent(event);
        else if (reader_.awaited() == Awaited::FoundWords)
            FoundWordsEvent(event);
        else
            DefinitionsEvent(event);
        // Each reply marks its own progress, also when one chunk holds more than one.
        if (reader_.AwaitedCount() != awaiting)
            markedThisChunk_ = false;
    }
    if (refused) {
        closing_ = true;
        socket_.Close();
        closing_ = false;
        AddLine(window_, Tr("Client", "! Server did not greet; connection closed"));
        return;
    }
    if (greeting && reader_.Greeted())
        SendHeld();
    if (saveFailure_)
        std::rethrow_exception(std::exchange(saveFailure_, nullptr));
}

namespace {

// What the awaited reply may make the client hold.
struct ReplyBudget {
    std::size_t bytes;
    std::size_t lines;
};

ReplyBudget BudgetOf(Awaited awaited, const Budgets& budgets) {
    if (awaited == Awaited::DatabaseList)
        return {budgets.list, budgets.listLines};
    return {budgets.reply, budgets.replyLines};
}

}  // namespace

// Each byte of an awaited reply is either held unread or in the collected body; its
// lines are counted as they come, before any is handled, so that a reply over budget
// is never shown or stored, even when one chunk holds all of it. The budget is the
// body's: the header before it, and the dot line and status line after it, come on top.
bool DictClient::OverBudget() const {
    if (reader_.awaited() == Awaited::Plain)
        return false;
    constexpr std::size_t kFrameLines = 3;
    const ReplyBudget budget = BudgetOf(reader_.awaited(), budgets_);
    return reader_.Unread() + responseBuffer_.size() > budget.bytes ||
           reader_.Lines() > budget.lines + kFrameLines;
}

void DictClient::EndOverBudget() {
    const ReplyBudget budget = BudgetOf(reader_.awaited(), budgets_);
    const bool bytes = reader_.Unread() + responseBuffer_.size() > budget.bytes;
    //: %1 is a size or a number of lines.
    const std::string notice = reader_.awaited() == Awaited::DatabaseList
                                   ? Tr("Client", "! Database list over %1, connection closed")
                                   : Tr("Client", "! Reply over %1, connection closed");
    AddLine(window_, Format(notice, {bytes ? SizeText(budget.bytes) : LinesText(budget.lines)}));
    reader_.Restart();
    ReleaseResponseBuffer();
    socket_.Close();
}

// A reply's text is in the transcript or the list once the reply is complete, or is
// of no use once the reply is cut off; its buffer, as large as the largest reply, is
// given back.
void DictClient::ReleaseResponseBuffer() {
    std::string().swap(responseBuffer_);
}

void DictClient::Mark() {
    if (markedThisChunk_)
        return;
    AppendText(window_, "#");
    markedThisChunk_ = true;
}

// What both replies do before their body: the header shows the count, text before it
// is the server's own, and a status line in its place ends the request. False for an
// event of the body.
bool DictClient::BeforeBody(const ReplyEvent& event) {
    const bool list = reader_.awaited() == Awaited::DatabaseList;
    switch (event.kind) {
        case Kind::CountHeader:
            if (!list)
                window_.MarkReplyStart();
            responseBuffer_ = list ? "" : "\r\n";
            AppendText(window_, std::string(event.count), ServerCharset());
            // The count is the server's own text, in its charset; the words after it
            // are the client's.
            //: Follows the count that the server gives, as " 3 ".
            AppendText(window_, list ? Tr("Client", " databases present: ")
                                     : Tr("Client", " entries found: "));
            return true;
        case Kind::OtherText:
            PlainPath(event.line);
            return true;
        case Kind::ErrorStatus:
            if (reader_.HeaderRead())
                return false;
            // From a server of the code page, a 552 in place of the list goes through
            // the table once more, as it always did; UTF-8 is shown as it came.
            if (ServerCharset() == Charset::Utf8)
                AddLine(window_, std::string(event.line), Charset::Utf8);
            else
                AddLine(window_, list && event.content.starts_with("552")
                                     ? UTFDecoding(std::string(event.line))
                                     : std::string(event.line));
            // A look-up that found nothing asks for similar words, behind whatever
            // else awaits its reply; it is no command of the user's, so it is neither
            // echoed nor remembered.
            if (!list && event.content.starts_with("552") && !reader_.match().empty())
                SendCommand(reader_.match(), {Awaited::Matches, reader_.word(), {}});
            reader_.EndReply();
            ReleaseResponseBuffer();
            return true;
        default:
            return false;
    }
}

void DictClient::DatabaseListEvent(const ReplyEvent& event) {
    if (BeforeBody(event))
        return;
    Mark();
    switch (event.kind) {
        case Kind::DatabaseLine:
            // The list and the settings files hold the local code page; a server that
            // speaks UTF-8 has its lines converted by the table.
            if (ServerCharset() == Charset::Utf8)
                responseBuffer_.append(UTFDecoding(event.content)).append("\r\n");
            else
                responseBuffer_.append(event.content).append("\r\n");
            break;
        case Kind::Completion: {
            // The reply has ended whether or not the list can be stored: a failed save
            // must not leave the next command's reply to be read as a list. Its error
            // is raised once the rest of what came has been read.
            const std::string list = std::exchange(responseBuffer_, std::string());
            reader_.EndReply();
            try {
                PopulateComboBox(list);
            } catch (...) {
                saveFailure_ = std::current_exception();
                break;
            }
            AddLine(window_, Tr("Client", "> List of Dictionaries comlete.") + "\r\n");
            break;
        }
        case Kind::ErrorStatus:
            AddLine(window_, std::string(event.line), ServerCharset());
            reader_.EndReply();
            ReleaseResponseBuffer();
            break;
        default:
            break;
    }
}

void DictClient::DefinitionsEvent(const ReplyEvent& event) {
    if (BeforeBody(event))
        return;
    responseBuffer_ += event.line;
    if (event.kind == Kind::DefinitionHeader) {
        if (event.IsHeaderOf(WithoutOuterBlanks(reader_.word())))
            Mark();
        return;
    }
    if (event.kind == Kind::TextLine)
        return;
    // The completion line, or an error that ends the reply early: the body is shown
    // exactly as received, status and dot lines included. It goes in as it is, not
    // copied behind the line end.
    AppendText(window_, "\r\n");
    AppendText(window_, responseBuffer_, ServerCharset());
    AddLine(window_, kSeparator);
    window_.ShowReplyStart();
    reader_.EndReply();
    ReleaseResponseBuffer();
}

// The words that the server finds close to a word that has no definition, shown in
// one line as cross-references, each once; nothing when there are none. The line names
// the word, since replies to commands given after the look-up may come before it, and
// it is the server's text: a server of UTF-8 has its words shown as it sent them.
void DictClient::MatchesEvent(const ReplyEvent& event) {
    switch (event.kind) {
        case Kind::CountHeader:
            similar_.clear();
            return;
        case Kind::MatchLine:
            if (std::string word = MatchedWord(event.content);
                !word.empty() && similar_.size() < kMostSimilarWords &&
                word.find_first_of("{}") == std::string::npos &&
                std::find(similar_.begin(), similar_.end(), word) == similar_.end())
                similar_.push_back(std::move(word));
            return;
        case Kind::Completion:
            if (!similar_.empty()) {
                std::string words;
                for (std::size_t i = 0; i < similar_.size(); ++i)
                    words += (i > 0 ? ", {" : "{") + similar_[i] + "}";
                // The words are in the server's characters, and so must the rest be.
                std::string pattern =
                    //: %1 is the word looked up, %2 the list of words, each in braces,
                    //: which make it a link.
                    Tr("Client", "> Similar words for \"%1\": %2");
                if (ServerCharset() == Charset::Utf8)
                    pattern = Local2Unicode(pattern);
                AddLine(window_, Format(pattern, {WithoutOuterBlanks(reader_.word()), words}),
                        ServerCharset());
            }
            break;
        case Kind::ErrorStatus:
            break;
        default:
            return;
    }
    similar_.clear();
    reader_.EndReply();
}

void DictClient::PopulateComboBox(const std::string& text) {
    std::vector<std::string> lines = StrToArray(text);
    for (std::string& line : lines)
        line = StorableLine(std::move(line));
    ServersRec* server = ConnectionServer();
    // The list is shown when it is the selected server's; with no server there is
    // nowhere to store it.
    if (server == nullptr || server == SelectedServer())
        ShowDatabases(window_, lines);
    if (server == nullptr)
        return;
    server->Bases = std::move(lines);
    // Storing the list is a save: it may wait up to 5 s for another copy's lock with
    // the event loop running, so a read can arrive in the middle of this one; that is
    // why ClientSocket1Read holds it back until this read has ended.
    SaveSettings();
}

// A portable copy unpacked where its user may not write starts all the same; the
// transcript says once why its settings stay as they are, and where an installed copy
// would keep them. The saves it would make by itself then stay away from the folder,
// so a close asks no question and a fetched list shows no error.
bool DictClient::SettingsFolderTakesSaves() {
    if (SavesPossibleIn(settings_.Base()))
        return true;
    if (unsavableFolderTold_)
        return false;
    unsavableFolderTold_ = true;
    const bool portable =
        UserSettingsFolder(settings_.Base(), SettingsEnvironment::OfThisProcess()) !=
        settings_.Base();
    //: %1 is where an installed copy keeps the settings, such as ~/.config/lexon.
    const std::string told = Tr("Client",
                                "! Settings cannot be saved in the program's folder; an "
                                "installed copy keeps them in %1");
    AddLine(window_, portable
                         ? Format(told, {InstalledSettingsPlace()})
                         : Tr("Client", "! Settings cannot be saved: their folder is read-only"));
    return false;
}

bool DictClient::SaveSettings() {
    if (settings_.LastReadImperfect()) {
        if (notSavedToldForRead_ != settings_.ReadCount()) {
            notSavedToldForRead_ = settings_.ReadCount();
            AddLine(window_, Tr("Client",
                                "! Settings not saved: the settings files were damaged when read"));
        }
        return false;
    }
    if (!SettingsFolderTakesSaves())
        return false;
    if (unstored_.empty()) {
        settings_.Info2File(CurrentInfo);
        return true;
    }
    WholeInfo stored = CurrentInfo;
    for (auto i = unstored_.rbegin(); i != unstored_.rend(); ++i) {
        stored.Servers.erase(stored.Servers.begin() + static_cast<std::ptrdiff_t>(*i));
        stored.ServerNames.erase(stored.ServerNames.begin() + static_cast<std::ptrdiff_t>(*i));
    }
    settings_.Info2File(stored);
    return true;
}

// CR and LF would split the line in the server's file, and 1A would end the file there.
std::string StorableLine(std::string line) {
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n' || c == '\x1A'; });
    return line;
}

void ShowDatabases(WindowPort& window, const std::vector<std::string>& lines) {
    window.ClearDatabases();
    window.AddDatabase(Tr("Client", "All dics"));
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
