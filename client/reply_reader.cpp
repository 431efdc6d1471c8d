#include "client/reply_reader.h"

#include <algorithm>

namespace lexon {
namespace {

using Kind = ReplyEvent::Kind;

// The number that a header line announces, with the blanks around it: the text after
// the status code and before `phrase`. A header without the phrase (GNU dico says
// "150 3 definitions found: list follows") gives the number right after the code with
// its blanks, if `anyWording`; otherwise nothing.
std::string_view CountText(std::string_view header, std::string_view phrase, bool anyWording) {
    const std::string_view rest = header.substr(3);
    const std::size_t at = rest.find(phrase);
    if (at != std::string_view::npos)
        return rest.substr(0, at);
    if (!anyWording)
        return std::string_view();
    const std::size_t digits = rest.find_first_not_of(' ');
    if (digits == std::string_view::npos || rest[digits] < '0' || rest[digits] > '9')
        return std::string_view();
    const std::size_t blanks = rest.find_first_not_of("0123456789", digits);
    if (blanks == std::string_view::npos)
        return rest;
    const std::size_t end = rest.find_first_not_of(' ', blanks);
    return rest.substr(0, end);
}

const std::string kNoWord;

}  // namespace

bool ReplyEvent::IsHeaderOf(std::string_view word) const {
    constexpr std::string_view kLead = "151 \"";
    return content.starts_with(kLead) && content.substr(kLead.size()).starts_with(word) &&
           content.size() > kLead.size() + word.size() &&
           content[kLead.size() + word.size()] == '"';
}

void ReplyReader::Restart() {
    Forget();
    NewConnection();
}

void ReplyReader::NewConnection() {
    phase_ = Phase::Header;
    linesRead_ = 0;
    lines_.Clear();
    greeting_ = Greeting::Pending;
    greetingLine_.AtLineStart();
    plainLine_.AtLineStart();
}

void ReplyReader::Append(std::string_view bytes) {
    if (greeting_ == Greeting::Pending)
        WatchForGreeting(bytes);
    lines_.Append(bytes);
}

// The first status line decides; text before it is the server's banner.
void ReplyReader::WatchForGreeting(std::string_view bytes) {
    while (!bytes.empty() && greeting_ == Greeting::Pending) {
        bytes.remove_prefix(greetingLine_.Take(bytes));
        if (!greetingLine_.Ended() || !IsStatusLine(greetingLine_.Content()))
            continue;
        greeting_ =
            greetingLine_.Content().starts_with("220") ? Greeting::Given : Greeting::Refused;
    }
}

void ReplyReader::Await(Awaited what, std::string word, std::string match) {
    queue_.push_back({what, std::move(word), std::move(match)});
}

void ReplyReader::Forget() {
    queue_.clear();
    phase_ = Phase::Header;
    linesRead_ = 0;
}

const std::string& ReplyReader::word() const {
    return queue_.empty() ? kNoWord : queue_.front().word;
}

const std::string& ReplyReader::match() const {
    return queue_.empty() ? kNoWord : queue_.front().match;
}

// Replies are read whole lines at a time, so the next one starts at a line start.
void ReplyReader::EndReply() {
    if (!queue_.empty())
        queue_.pop_front();
    phase_ = Phase::Header;
    plainLine_.AtLineStart();
    linesRead_ = 0;
}

bool ReplyReader::Next(ReplyEvent& event) {
    if (awaited() == Awaited::Plain)
        return NextPlain(event);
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

// Plain text goes out as it comes, not line by line. A plain reply that others follow
// is cut at its end; the last one awaited takes all that came, as nothing else awaits
// the rest.
bool ReplyReader::NextPlain(ReplyEvent& event) {
    if (lines_.Empty()) {
        lines_.Clear();
        return false;
    }
    const std::string_view rest = lines_.Rest();
    std::size_t take = rest.size();
    if (queue_.empty()) {
        plainLine_.Skip(rest);
    } else if (const std::size_t end = PlainReplyEnd(rest); end != std::string_view::npos) {
        EndReply();
        if (queue_.empty())
            plainLine_.Skip(rest.substr(end));
        else
            take = end;
    }
    event = {};
    event.line = event.content = lines_.Take(take);
    return true;
}

// Where a plain reply ends (RFC 2229 sections 2.4 and 3): at its final status line,
// one that stands outside a text block and is neither preliminary (1yz) nor the
// greeting; a 1yz line other than 150 opens a text block, which a single dot ends.
// npos while the end has not come.
std::size_t ReplyReader::PlainReplyEnd(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        at += plainLine_.Take(bytes.substr(at));
        if (!plainLine_.Ended())
            break;
        const std::string_view content = plainLine_.Content();
        if (phase_ == Phase::InText) {
            if (content == ".")
                phase_ = Phase::Header;
            continue;
        }
        if (!IsStatusLine(content) || content.starts_with("220"))
            continue;
        if (!content.starts_with('1'))
            return at;
        if (!content.starts_with("150"))
            phase_ = Phase::InText;
    }
    return std::string_view::npos;
}

bool ReplyReader::MatchList() const {
    return awaited() == Awaited::Matches || awaited() == Awaited::Completions ||
           awaited() == Awaited::FoundWords;
}

// Before the header, a status line that is not the header ends the request; other
// text is the server's own, and so is a greeting (220) that comes after the command
// went out.
void ReplyReader::ReadHeader(ReplyEvent& event) {
    const bool list = awaited() == Awaited::DatabaseList;
    if ((MatchList() && event.content.starts_with("152 ")) ||
        (awaited() == Awaited::Strategies && event.content.starts_with("111 "))) {
        event.kind = Kind::CountHeader;
        phase_ = Phase::InText;
    } else if (event.content.starts_with(list ? "110 " : "150 ")) {
        event.kind = Kind::CountHeader;
        event.count =
            CountText(event.content, list ? "databases present" : "definitions retrieved", !list);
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
            event.kind = awaited() == Awaited::DatabaseList                ? Kind::DatabaseLine
                         : MatchList() || awaited() == Awaited::Strategies ? Kind::MatchLine
                                                                           : Kind::TextLine;
        }
    } else if (!IsStatusLine(content)) {
        event.kind = Kind::TextLine;
    } else if (awaited() == Awaited::Definitions && content.starts_with("151 ")) {
        event.kind = Kind::DefinitionHeader;
        phase_ = Phase::InText;
    } else {
        event.kind = content.starts_with("250") ? Kind::Completion : Kind::ErrorStatus;
    }
}

}  // namespace lexon
