// The words the user has looked up, newest last, as history.txt keeps them: UTF-8,
// one word a line. A word looked up again moves to the end; the oldest words go once
// there are more than the history holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lexon {

class WordHistory {
  public:
    static constexpr std::size_t kMostWords = 1000;
    // The largest file that is read.
    static constexpr std::size_t kMostFileBytes = 1024 * 1024;

    // The words of a history file's text; blank lines and a line end of CR LF or LF
    // alike are read, a line that Add would not keep is left out, and only the newest
    // kMostWords are kept.
    static WordHistory Parse(std::string_view text);
    // The file's text: each word followed by LF, the newest words that fit in
    // `mostBytes`, so that the file is read back whole.
    std::string Format(std::size_t mostBytes = kMostFileBytes) const;

    // Adds a word in UTF-8; blanks at either end are not part of it. A word that is
    // empty, holds a control character or would not fit in a command line is not
    // kept: what the history offers must be fit to be sent as it stands.
    void Add(std::string_view word);

    const std::vector<std::string>& Words() const { return words_; }
    // The newest `count` words, newest first.
    std::vector<std::string> Newest(std::size_t count) const;
    // The words that begin with `prefix`, ASCII letters in either case, newest first.
    std::vector<std::string> StartingWith(std::string_view prefix, std::size_t most) const;

  private:
    std::vector<std::string> words_;
};

// What the completion list shows: `first`, then the words of `then` not among them,
// at most `most` in all.
std::vector<std::string> JoinWordLists(std::vector<std::string> first,
                                       const std::vector<std::string>& then, std::size_t most);

}  // namespace lexon
