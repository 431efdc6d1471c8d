// The replies the client reads: the database list after SHOW DB and the definitions
// after DEFINE. They are read as a stream of lines, so that what is shown never
// depends on how the network cut the reply; the "#" progress marks alone follow the
// chunks, one for each chunk that carries the reply forward.
#include <string_view>

#include "client/dict_client.h"
#include "client/transcript.h"

namespace lexon {
namespace {

const std::string kSeparator(29, '-');

// The number that a header line announces, with the blanks around it: the text
// after the status code and before `phrase`; empty when the phrase is missing.
std::string CountText(std::string_view header, std::string_view phrase) {
    std::string_view rest = header.substr(3);
    const std::size_t at = rest.find(phrase);
    return at == std::string_view::npos ? std::string() : std::string(rest.substr(0, at));
}

}  // namespace

// After the reply ends, the rest of the chunk is ordinary server text.
void DictClient::EndReplyChunk(std::uint8_t state) {
    if (CommandState == state)
        return;
    phase_ = ReplyPhase::Header;
    std::string rest = lines_.TakeRest();
    if (!rest.empty())
        Dispatch(std::move(rest));
}

void DictClient::GetDBs(const std::string& chunk) {
    lines_.Append(chunk);
    markedThisChunk_ = false;
    std::string line;
    while (CommandState == kDatabaseList && lines_.Next(line)) {
        const std::string_view content = LineContent(line);
        if (phase_ == ReplyPhase::Header) {
            if (content.starts_with("110 ")) {
                ResponseBuffer.clear();
                AppendText(window_,
                           CountText(content, "databases present") + " databases present: ");
                phase_ = ReplyPhase::InText;
            } else if (IsStatusLine(content)) {
                AddLine(window_, content.starts_with("552") ? UTFDecoding(line) : line);
                CommandState = kPlain;
            } else {
                PlainPath(line);
            }
            continue;
        }
        if (!markedThisChunk_) {
            AppendText(window_, "#");
            markedThisChunk_ = true;
        }
        if (phase_ == ReplyPhase::InText) {
            if (content == ".")
                phase_ = ReplyPhase::BetweenTexts;
            else
                ResponseBuffer.append(content).append("\r\n");
            continue;
        }
        if (!IsStatusLine(content))
            continue;
        if (content.starts_with("250")) {
            PopulateComboBox(ResponseBuffer);
            ReleaseResponseBuffer();
            AddLine(window_, "> List of Dictionaries comlete.\r\n");
        } else {
            AddLine(window_, line);
        }
        CommandState = kPlain;
    }
    EndReplyChunk(kDatabaseList);
}

void DictClient::GetDefinition(const std::string& chunk) {
    lines_.Append(chunk);
    markedThisChunk_ = false;
    const std::string mark = "151 \"" + LastWord + "\"";
    std::string line;
    while (CommandState == kDefinitions && lines_.Next(line)) {
        const std::string_view content = LineContent(line);
        if (phase_ == ReplyPhase::Header) {
            if (content.starts_with("150 ")) {
                ResponseBuffer = "\r\n";
                AppendText(window_,
                           CountText(content, "definitions retrieved") + " entries found: ");
                phase_ = ReplyPhase::BetweenTexts;
            } else if (IsStatusLine(content)) {
                AddLine(window_, line);
                CommandState = kPlain;
            } else {
                PlainPath(line);
            }
            continue;
        }
        ResponseBuffer += line;
        if (phase_ == ReplyPhase::InText) {
            if (content == ".")
                phase_ = ReplyPhase::BetweenTexts;
            continue;
        }
        if (!IsStatusLine(content))
            continue;
        if (content.starts_with("151 ")) {
            if (!markedThisChunk_ && content.starts_with(mark)) {
                AppendText(window_, "#");
                markedThisChunk_ = true;
            }
            phase_ = ReplyPhase::InText;
            continue;
        }
        // The completion line, or an error that ends the reply early: the body is
        // shown exactly as received, status and dot lines included.
        AppendText(window_, "\r\n");
        AppendText(window_, ResponseBuffer);
        ReleaseResponseBuffer();
        AddLine(window_, kSeparator);
        CommandState = kPlain;
    }
    EndReplyChunk(kDefinitions);
}

// A reply's text is in the transcript or the list once the reply is complete; its
// buffer, as large as the largest reply, is given back.
void DictClient::ReleaseResponseBuffer() {
    std::string().swap(ResponseBuffer);
}

void DictClient::PopulateComboBox(const std::string& text) {
    window_.ClearDatabases();
    window_.AddDatabase("All dics");
    const std::vector<std::string> lines = StrToArray(text);
    ServersRec* server = SelectedServer();
    for (const std::string& line : lines)
        window_.AddDatabase(line);
    window_.SetDatabaseIndex(0);
    // With no server selected there is nowhere to store the list.
    if (server == nullptr)
        return;
    server->Bases = lines;
    settings_.Info2File(CurrentInfo);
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
