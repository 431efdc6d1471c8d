// Completion while typing: a MATCH with the "prefix" strategy (RFC 2229 section 3.3)
// for the text in the input line. Its reply is the client's own business: it reaches
// neither the transcript nor the progress marks nor the history, and a reply for a
// text the user has typed past is read and dropped.
#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "client/dict_client.h"
#include "client/fan_out.h"
#include "encoding/code_page.h"

namespace lexon {
namespace {

// A completion list longer than this helps no one.
constexpr std::size_t kMostCompletions = 50;

// More strategies than any server offers.
constexpr std::size_t kMostStrategies = 100;

// RFC 2229 section 2.2 limits a command line to 1,024 bytes, line end included.
constexpr std::size_t kLongestCommandLine = 1024;

}  // namespace

void DictClient::Complete(const std::string& text) {
    if (AllServersSelected()) {
        if (!text.starts_with('!'))
            fanOut_->Complete(text);
        return;
    }
    completionText_ = text;
    completionSent_.clear();
    const bool up = socket_.Active() || socket_.Connecting();
    if (text.starts_with('!') || (up && prefixMatch_ == PrefixMatch::Lacking))
        return;
    // Typing alone never says "! No server selected", nor knocks again where its own
    // attempt was refused.
    const ServersRec* server = SelectedServer();
    if (!up &&
        (server == nullptr || quietlyFailed_ == std::make_pair(server->Address, server->Port)))
        return;
    const std::optional<std::string> sent = CommandUTF8() ? text : Unicode2Local(text);
    if (!sent)
        return;
    const std::string word = WithoutOuterBlanks(*sent);
    if (word.empty() || CompletionLine(word).size() > kLongestCommandLine ||
        !ConnectForCommand(true))
        return;
    completionSent_ = word;
    if (prefixMatch_ == PrefixMatch::Unknown)
        AskForStrategies();
    else if (prefixMatch_ == PrefixMatch::Offered)
        SendCompletion();
}

void DictClient::AskForStrategies() {
    prefixMatch_ = PrefixMatch::Asking;
    prefixListed_ = false;
    strategies_.clear();
    SendCommand("SHOW STRAT\r\n", {Awaited::Strategies, {}, {}});
}

std::string DictClient::CompletionLine(const std::string& word) {
    return "MATCH " + SelectedDatabaseName() + " prefix " + QuoteWord(word) + "\r\n";
}

void DictClient::SendCompletion() {
    SendCommand(CompletionLine(completionSent_), {Awaited::Completions, completionSent_, {}});
}

// The list holds distinct words: several databases may hold one word, and each
// would take a place of its own. A word that no command line could carry is of no use
// to anyone, and a reply of such words, laid out in the list, would hold up the
// window; the rest of the reply is read and dropped.
void DictClient::KeepCompletion(std::string_view line) {
    if (completed_.size() >= kMostCompletions)
        return;
    std::string word = MatchedWord(line);
    if (word.empty() || word.size() > kLongestCommandLine)
        return;
    if (!ConnectionUTF8())
        word = Local2Unicode(word);
    if (std::find(completed_.begin(), completed_.end(), word) == completed_.end())
        completed_.push_back(std::move(word));
}

void DictClient::CompletionsEvent(const ReplyEvent& event) {
    switch (event.kind) {
        case ReplyEvent::Kind::CountHeader:
            completed_.clear();
            return;
        case ReplyEvent::Kind::MatchLine:
            KeepCompletion(event.content);
            return;
        case ReplyEvent::Kind::Completion:
        case ReplyEvent::Kind::ErrorStatus:
            // 552: nothing begins so; any other status: no words either.
            if (reader_.word() == completionSent_)
                window_.ShowCompletions(completionText_, completed_);
            break;
        default:
            return;
    }
    completed_.clear();
    reader_.EndReply();
}

// The strategy list (RFC 2229 section 3.6.2) has a strategy's name first on each line,
// then its description as a quoted string. A server lists a dozen or two; a longer list
// is kept no further, as no one would choose from it.
void DictClient::StrategiesEvent(const ReplyEvent& event) {
    switch (event.kind) {
        case ReplyEvent::Kind::MatchLine: {
            const std::string_view name = event.content.substr(0, event.content.find(' '));
            if (name == "prefix")
                prefixListed_ = true;
            if (name.empty() || strategies_.size() >= kMostStrategies)
                return;
            Strategy strategy{std::string(name), MatchedWord(event.content)};
            if (!ConnectionUTF8()) {
                strategy.name = Local2Unicode(strategy.name);
                strategy.description = Local2Unicode(strategy.description);
            }
            strategies_.push_back(std::move(strategy));
            return;
        }
        case ReplyEvent::Kind::Completion:
        case ReplyEvent::Kind::ErrorStatus:
            prefixMatch_ = prefixListed_ ? PrefixMatch::Offered : PrefixMatch::Lacking;
            reader_.EndReply();
            window_.ShowStrategies(strategies_);
            if (prefixMatch_ == PrefixMatch::Offered && !completionSent_.empty())
                SendCompletion();
            return;
        default:
            return;
    }
}

}  // namespace lexon
