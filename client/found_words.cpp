// Words found by a strategy the user chose (RFC 2229 section 3.3): the server's
// strategies for the window to offer, and the MATCH reply shown as one line per
// database, each word a cross-reference that a click looks up. However many words the
// server finds, the client keeps the first few it shows and counts the rest.
#include <algorithm>
#include <string>
#include <utility>

#include "base/translation.h"
#include "client/dict_client.h"
#include "client/transcript.h"
#include "encoding/code_page.h"

namespace lexon {
namespace {

using Kind = ReplyEvent::Kind;

// At most this many words are shown, over all databases.
constexpr std::size_t kMostFoundWords = 200;

}  // namespace

// The user is waiting for the list: an attempt that completion opened is the user's
// now, so that its failure is told.
void DictClient::AskStrategies() {
    if (!ConnectForCommand())
        return;
    if (prefixMatch_ == PrefixMatch::Unknown)
        AskForStrategies();
    else if (prefixMatch_ != PrefixMatch::Asking)
        window_.ShowStrategies(strategies_);
}

// A word in braces could not be told from the braces that make it a link, so it is
// left out, as a similar word is.
void DictClient::KeepFoundWord(std::string_view line) {
    std::string word = MatchedWord(line);
    if (word.empty() || word.find_first_of("{}") != std::string::npos)
        return;
    if (foundShown_ >= kMostFoundWords) {
        ++foundMore_;
        return;
    }
    const std::string_view database = line.substr(0, line.find(' '));
    auto in = std::find_if(found_.begin(), found_.end(),
                           [database](const FoundIn& f) { return f.database == database; });
    if (in == found_.end())
        in = found_.insert(found_.end(), {std::string(database), {}});
    in->words.push_back(std::move(word));
    ++foundShown_;
}

void DictClient::FoundWordsEvent(const ReplyEvent& event) {
    switch (event.kind) {
        case Kind::CountHeader:
            return;
        case Kind::MatchLine:
            KeepFoundWord(event.content);
            return;
        case Kind::Completion:
            ShowFoundWords();
            break;
        case Kind::ErrorStatus: {
            // 552 when nothing matches, 550 or 551 for a database or strategy the
            // server does not know: its own line says which, after the question, since
            // no echo names it.
            ShowFoundWords();
            //: %1 is the text the words were looked for, %2 the strategy's name, %3 the
            //: server's answer, as "552 no match".
            const std::string pattern =
                ServerText(Tr("Client", "> Words matching \"%1\" (%2): %3"));
            AddLine(window_,
                    Format(pattern,
                           {WithoutOuterBlanks(reader_.word()), reader_.match(), event.content}),
                    ServerCharset());
            break;
        }
        default:
            return;
    }
    std::vector<FoundIn>().swap(found_);
    foundShown_ = foundMore_ = 0;
    reader_.EndReply();
}

// The words and the text are in the server's characters, and so must the rest of the
// line be.
std::string DictClient::ServerText(const std::string& text) {
    return ServerCharset() == Charset::Utf8 ? Local2Unicode(text) : text;
}

void DictClient::ShowFoundWords() {
    //: %1 is the text the words were found for, %2 the strategy's name, %3 the
    //: database's, %4 the words, each in braces, which make it a link.
    const std::string pattern = ServerText(Tr("Client", "> Words matching \"%1\" (%2) in %3: %4"));
    //: After the last word shown: %1 is how many words the server found besides.
    const std::string more = ServerText(Tr("Client", "(and %1 more)"));
    for (const FoundIn& in : found_) {
        std::string words;
        for (const std::string& word : in.words) {
            if (!words.empty())
                words += ' ';
            words.append(1, '{').append(word).append(1, '}');
        }
        if (&in == &found_.back() && foundMore_ > 0)
            words.append(1, ' ').append(Format(more, {std::to_string(foundMore_)}));
        AddLine(window_,
                Format(pattern,
                       {WithoutOuterBlanks(reader_.word()), reader_.match(), in.database, words}),
                ServerCharset());
    }
}

}  // namespace lexon
