// The history of words looked up, as history.txt holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/word_history.h"

namespace lexon::test {
namespace {

using Words = std::vector<std::string>;

TEST(WordHistory, ARepeatMovesToTheEndAndTheOldestGoPastTheLimit) {
    WordHistory history = WordHistory::Parse("cat\r\n\r\ndog\n  ice cream \nzither");
    EXPECT_EQ(history.Words(), (Words{"cat", "dog", "ice cream", "zither"}));
    history.Add("dog");
    history.Add(" \t");
    history.Add("two\nlines");
    EXPECT_EQ(history.Format(), "cat\nice cream\nzither\ndog\n");
    EXPECT_EQ(history.Newest(2), (Words{"dog", "zither"}));

    std::string many;
    for (int i = 0; i < 1005; ++i)
        many += "w" + std::to_string(i) + "\n";
    history = WordHistory::Parse(many);
    ASSERT_EQ(history.Words().size(), WordHistory::kMostWords);
    EXPECT_EQ(history.Words().front(), "w5");
    history.Add("new");
    EXPECT_EQ(history.Words().front(), "w6");
    EXPECT_EQ(history.Words().back(), "new");
}

// A file read whole keeps what adding its lines one by one keeps: each word where its
// last line puts it, the newest words past the limit; also where repeats straddle it.
TEST(WordHistory, ReadingAFileIsAddingItsLines) {
    std::string text;
    WordHistory added;
    for (int i = 0; i < 3000; ++i) {
        const std::string word = "w" + std::to_string(i * 7919 % 1300);
        text += word + (i % 2 == 0 ? "\n" : " \r\n");
        added.Add(word);
    }
    text += "\n  \nw3\n";
    added.Add("w3");
    EXPECT_EQ(WordHistory::Parse(text).Words(), added.Words());
    EXPECT_EQ(WordHistory::Parse("a\nb\na\nc\n").Words(), (Words{"b", "a", "c"}));
}

TEST(WordHistory, CompletionsPutTheHistoryFirst) {
    const WordHistory history = WordHistory::Parse("Lexis\nlemma\nlexicon\nzither\n");
    EXPECT_EQ(history.StartingWith("lex", 50), (Words{"lexicon", "Lexis"}));
    EXPECT_EQ(JoinWordLists(history.StartingWith("lex", 50), {"lexeme", "lexicon", "lexis"}, 3),
              (Words{"lexicon", "Lexis", "lexeme"}));
}

}  // namespace
}  // namespace lexon::test
