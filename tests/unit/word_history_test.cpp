// The history of words looked up, as history.txt holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/word_history.h"

namespace lexon::test {
namespace {

using Words = std::vector<std::string>;

std::string Euros(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\xe2\x82\xac";
    return text;
}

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

// A word from the history goes out as a typed one does, so the history keeps only
// words that a command line can carry: no control characters, and a DEFINE line of
// at most 1,024 bytes in the shortest form the word may take. Whether added or read
// from a planted file, any other word is left out.
TEST(WordHistory, KeepsOnlyWordsThatACommandLineCanCarry) {
    // "DEFINE * " and CR LF leave 1,013 bytes for the word.
    const struct {
        std::string word;
        bool kept;
    } cases[] = {
        {"esc\x1b[2J\x1b[31mred", false},
        {"bell\a", false},
        {"nul" + std::string(1, '\0') + "byte", false},
        {"del\x7f", false},
        {"tab\tinside", true},
        {std::string(1013, 'a'), true},
        {std::string(1014, 'a'), false},
        {std::string(1011, 'a') + " b", false},  // quoted, two bytes more
        {std::string(1009, 'a') + " b", true},
        // Characters count, as a code-page server gets them: one byte each.
        {Euros(1013), true},
        {Euros(1014), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.substr(0, 40));
        WordHistory added = WordHistory::Parse("cat\n");
        added.Add(c.word);
        const WordHistory read = WordHistory::Parse("cat\n" + c.word + "\ndog\n");
        EXPECT_EQ(added.Words(), c.kept ? (Words{"cat", c.word}) : (Words{"cat"}));
        EXPECT_EQ(read.Words(), c.kept ? (Words{"cat", c.word, "dog"}) : (Words{"cat", "dog"}));
    }
}

// The file never grows past what a start reads back: the oldest words are left out.
TEST(WordHistory, TheFileStaysWithinWhatIsReadBack) {
    const WordHistory history = WordHistory::Parse("alpha\nbeta\ngamma\n");
    EXPECT_EQ(history.Format(17), "alpha\nbeta\ngamma\n");
    EXPECT_EQ(history.Format(16), "beta\ngamma\n");
    EXPECT_EQ(history.Format(5), "");

    // Long words of three-byte characters, each fit for a code-page server.
    WordHistory longWords;
    for (int i = 0; i < 400; ++i)
        longWords.Add(std::to_string(1000 + i) + Euros(1004));
    ASSERT_EQ(longWords.Words().size(), 400u);
    const std::string text = longWords.Format();
    EXPECT_LE(text.size(), WordHistory::kMostFileBytes);
    const std::vector<std::string> back = WordHistory::Parse(text).Words();
    EXPECT_GT(back.size(), 300u);
    EXPECT_TRUE(std::equal(back.begin(), back.end(), longWords.Words().end() - back.size()));
}

TEST(WordHistory, CompletionsPutTheHistoryFirst) {
    const WordHistory history = WordHistory::Parse("Lexis\nlemma\nlexicon\nzither\n");
    EXPECT_EQ(history.StartingWith("lex", 50), (Words{"lexicon", "Lexis"}));
    EXPECT_EQ(JoinWordLists(history.StartingWith("lex", 50), {"lexeme", "lexicon", "lexis"}, 3),
              (Words{"lexicon", "Lexis", "lexeme"}));
}

}  // namespace
}  // namespace lexon::test
