#include "client/word_history.h"

#include <algorithm>
#include <unordered_set>

#include "client/dict_client.h"

namespace lexon {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithAnyCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

std::string_view Trimmed(std::string_view word) {
    const std::size_t first = word.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return word.substr(first, word.find_last_not_of(" \t") + 1 - first);
}

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The size of the line that looks the word up, in the shortest form it may go out in:
// one byte a character, as a code-page server gets it. A server that takes UTF-8
// refuses a longer line as it refuses a typed one.
std::size_t ShortestDefineLine(std::string_view word) {
    const auto continuations =
        static_cast<std::size_t>(std::count_if(word.begin(), word.end(), IsUtf8Continuation));
    return DefineLineSize(std::string(word)) - continuations;
}

// The word without blanks at either end; empty when it is blank, or when it could not
// be looked up again as typed: a control character (a line end among them) has no
// place in a command line, and the word must fit in one.
std::string_view Storable(std::string_view word) {
    word = Trimmed(word);
    if (std::any_of(word.begin(), word.end(), IsControl) ||
        ShortestDefineLine(word) > kMostCommandLineBytes)
        return {};
    return word;
}

}  // namespace

// As if each line were added in turn: a word stands where its last line puts it, and
// the newest words are kept. Taken from the end with the words seen in a set, so that
// a full file is read in one pass rather than with a search of the list per line.
WordHistory WordHistory::Parse(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    // Only the lines that may still give a word are judged.
    WordHistory history;
    std::unordered_set<std::string_view> seen;
    for (auto line = lines.rbegin(); line != lines.rend() && history.words_.size() < kMostWords;
         ++line)
        if (const std::string_view word = Storable(*line);
            !word.empty() && seen.insert(word).second)
            history.words_.emplace_back(word);
    std::reverse(history.words_.begin(), history.words_.end());
    return history;
}

std::string WordHistory::Format(std::size_t mostBytes) const {
    auto first = words_.end();
    for (std::size_t bytes = 0; first != words_.begin() && bytes + (first - 1)->size() < mostBytes;
         --first)
        bytes += (first - 1)->size() + 1;
    std::string text;
    for (; first != words_.end(); ++first)
        text.append(*first).push_back('\n');
    return text;
}

void WordHistory::Add(std::string_view word) {
    word = Storable(word);
    if (word.empty())
        return;
    std::erase(words_, word);
    words_.emplace_back(word);
    if (words_.size() > kMostWords)
        words_.erase(words_.begin(), words_.end() - kMostWords);
}

std::vector<std::string> WordHistory::Newest(std::size_t count) const {
    std::vector<std::string> newest;
    for (auto word = words_.rbegin(); word != words_.rend() && newest.size() < count; ++word)
        newest.push_back(*word);
    return newest;
}

std::vector<std::string> WordHistory::StartingWith(std::string_view prefix,
                                                   std::size_t most) const {
    std::vector<std::string> found;
    for (auto word = words_.rbegin(); word != words_.rend() && found.size() < most; ++word)
        if (StartsWithAnyCase(*word, prefix))
            found.push_back(*word);
    return found;
}

std::vector<std::string> JoinWordLists(std::vector<std::string> first,
                                       const std::vector<std::string>& then, std::size_t most) {
    if (first.size() > most)
        first.resize(most);
    for (const std::string& word : then) {
        if (first.size() >= most)
            break;
        if (std::find(first.begin(), first.end(), word) == first.end())
            first.push_back(word);
    }
    return first;
}

}  // namespace lexon
