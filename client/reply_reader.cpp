#include "client/reply_reader.h"

#include <algorithm>

namespace lexon {
namespace {

using Kind = ReplyEvent::Kind;

// The number that a header line announces, with the blanks around it: the text after
// the status code and before `phrase`; empty when the phrase is missing.
std::string_view CountText(std::string_view header, std::string_view phrase) {
    const std::string_view rest = header.substr(3);
    const std::size_t at = rest.find(phrase);
    return at == std::string_view::npos ? std::string_view() : rest.substr(0, at);
}

}  // namespace

bool ReplyEvent::IsHeaderOf(std::string_view word) const {
    constexpr std::string_view kLead = "151 \"";
    return content.starts_with(kLead) && content.substr(kLead.size()).starts_with(word) &&
           content.size() > kLead.size() + word.size() &&
           content[kLead.size() + word.size()] == '"';
}

void ReplyReader::Restart() {
    Await(Awaited::Plain);
    greeted_ = false;
    lineStart_.clear();
}

void ReplyReader::Append(std::string_view bytes) {
    if (!greeted_)
        WatchForGreeting(bytes);
    lines_.Append(bytes);
}

// Only the start of each line matters, so no more than four bytes of it are kept.
void ReplyReader::WatchForGreeting(std::string_view bytes) {
    for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos;
         bytes.remove_prefix(end + 1)) {
        lineStart_.append(bytes.substr(0, std::min(end, 4 - lineStart_.size())));
        const std::string_view start = LineContent(lineStart_);
        greeted_ = IsStatusLine(start) && start.starts_with("220");
        lineStart_.clear();
        if (greeted_)
            return;
    }
    lineStart_.append(bytes.substr(0, 4 - lineStart_.size()));
}

void ReplyReader::Await(Awaited what) {
    awaited_ = what;
    phase_ = Phase::Header;
    linesRead_ = 0;
    lines_.Clear();
}

void ReplyReader::EndReply() {
    awaited_ = Awaited::Plain;
    phase_ = Phase::Header;
    linesRead_ = 0;
}

bool ReplyReader::Next(ReplyEvent& event) {
    if (awaited_ == Awaited::Plain) {
        if (lines_.Empty()) {
            lines_.Clear();
            return false;
        }
        event = {};
        event.line = event.content = lines_.TakeRest();
        return true;
    }
    std::string_view line;
    if (!lines_.Next(line))
        return false;
    ++linesRead_;
    event = {};
    event.line = line;
    event.content = LineContent(line);
    if (phase_ == Phase::Header)
        ReadHeader(event);
    else
        ReadBody(event);
    return true;
}

// Before the header, a status line that is not the header ends the request; other
// text is the server's own, and so is a greeting (220) that comes after the command
// went out.
void ReplyReader::ReadHeader(ReplyEvent& event) {
    const bool list = awaited_ == Awaited::DatabaseList;
    if (event.content.starts_with(list ? "110 " : "150 ")) {
        event.kind = Kind::CountHeader;
        event.count =
            CountText(event.content, list ? "databases present" : "definitions retrieved");
        phase_ = list ? Phase::InText : Phase::BetweenTexts;
    } else if (IsStatusLine(event.content) && !event.content.starts_with("220")) {
        event.kind = Kind::ErrorStatus;
    } else {
        event.kind = Kind::OtherText;
    }
}

// A text block ends with a line holding a single dot (RFC 2229 section 2.4.3); between
// blocks, 151 starts a definition and any other status line ends the reply.
void ReplyReader::ReadBody(ReplyEvent& event) {
    const std::string_view content = event.content;
    if (phase_ == Phase::InText) {
        if (content == ".") {
            event.kind = Kind::TextLine;
            phase_ = Phase::BetweenTexts;
        } else {
            event.kind = awaited_ == Awaited::DatabaseList ? Kind::DatabaseLine : Kind::TextLine;
        }
    } else if (!IsStatusLine(content)) {
        event.kind = Kind::TextLine;
    } else if (awaited_ == Awaited::Definitions && content.starts_with("151 ")) {
        event.kind = Kind::DefinitionHeader;
        phase_ = Phase::InText;
    } else {
        event.kind = content.starts_with("250") ? Kind::Completion : Kind::ErrorStatus;
    }
}

}  // namespace lexon
