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

TEST(WordHistory, CompletionsPutTheHistoryFirst) {
    const WordHistory history = WordHistory::Parse("Lexis\nlemma\nlexicon\nzither\n");
    EXPECT_EQ(history.StartingWith("lex", 50), (Words{"lexicon", "Lexis"}));
    EXPECT_EQ(JoinWordLists(history.StartingWith("lex", 50), {"lexeme", "lexicon", "lexis"}, 3),
              (Words{"lexicon", "Lexis", "lexeme"}));
}

}  // namespace
}  // namespace lexon::test
