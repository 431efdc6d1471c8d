// Finding words by a strategy: the strategies come from the server's own list, the
// text goes out as one parameter whatever it holds, and the words come back as one
// line of links per database, however many the server finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/client_fixture.h"

namespace lexon::test {
namespace {

// A whole SHOW STRAT reply: the 111 header counting two, one line per strategy of a name and a
// quoted description, the lone dot and the 250 completion; each line becomes a Strategy without
// its quotes.
const std::string kStrategies =
    "111 2 strategies available\r\nsuffix \"Match suffixes\"\r\n"
    "re \"POSIX 1003.2 (modern) regular expressions\"\r\n.\r\n250 ok\r\n";

// The strategies are asked for once per connection, connecting first; completion's
// silent question answers the window too.
TEST_F(ClientFixture, StrategiesAreAskedForOncePerConnection) {
    // With no connection the question only opens the socket; SHOW STRAT goes out once the 220
    // greeting arrives.
    client.AskStrategies();
    EXPECT_EQ(socket.opened, 1) << "not connected: the question connects";
    Up();
    Receive("220 ready\r\n");
    EXPECT_EQ(socket.sent, "SHOW STRAT\r\n");
    // Asked again before the reply comes, the client sends nothing more, and the window still gets
    // only one list.
    client.AskStrategies();
    Receive(kStrategies);
    const std::vector<Strategy> offered = {{"suffix", "Match suffixes"},
                                           {"re", "POSIX 1003.2 (modern) regular expressions"}};
    ASSERT_EQ(window.strategies, std::vector<std::vector<Strategy>>{offered});
    client.AskStrategies();
    EXPECT_EQ(window.strategies.back(), offered) << "known: shown at once";
    EXPECT_EQ(socket.sent, "SHOW STRAT\r\n") << "asked once";
    // The reply fills the strategy list only; none of its text, the header included, is put into
    // the transcript.
    EXPECT_EQ(window.transcript.find("strategies"), std::string::npos) << window.transcript;

    socket.Close();
    client.AskStrategies();
    Up();
    // Greeting and reply arrive in one read; a count of zero with the dot right after it gives an
    // empty list, which still reaches the window.
    Receive("220 ready\r\n111 0 strategies available\r\n.\r\n250 ok\r\n");
    EXPECT_EQ(window.strategies.back(), std::vector<Strategy>{}) << "a new connection asks again";

    socket.Close();
    // Completion on the closed socket starts a connection attempt of its own; the question that
    // follows makes that attempt the user's.
    client.Complete("le");
    client.AskStrategies();
    EXPECT_TRUE(client.ConnectFailed()) << "an attempt of completion's that the user now awaits "
                                           "fails aloud";
}

TEST_F(ClientFixture, FoundWordsShowAsOneLineOfLinksPerDatabase) {
    const struct {
        const char* name;
        const char* text;
        const char* strategy;
        std::string reply;
        std::string sent;
        std::string shown;
    } rows[] = {
        {"words of two databases, in the server's order", "tion", "suffix",
         "152 3 matches found\r\njargon \"documentation\"\r\ndevil \"ambition\"\r\n"
         "jargon \"copy protection\"\r\n.\r\n250 ok\r\n",
         "MATCH * suffix tion\r\n",
         "> Words matching \"tion\" (suffix) in jargon: {documentation} {copy protection}\r\n"
         "> Words matching \"tion\" (suffix) in devil: {ambition}\r\n"},
        {"a pattern with a blank goes out as one quoted parameter", " ^ice cream$ ", "re",
         "152 1 matches found\r\nwords \"ice cream\"\r\n.\r\n250 ok\r\n",
         "MATCH * re \"^ice cream$\"\r\n",
         "> Words matching \"^ice cream$\" (re) in words: {ice cream}\r\n"},
        {"quotes and backslashes escaped", "\\\"x", "re", "552 no match\r\n",
         "MATCH * re \"\\\\\\\"x\"\r\n", "> Words matching \"\\\"x\" (re): 552 no match\r\n"},
        {"a word in braces cannot be a link", "x", "substring",
         "152 2 matches found\r\nwords \"{x}\"\r\nwords \"xy\"\r\n.\r\n250 ok\r\n",
         "MATCH * substring x\r\n", "> Words matching \"x\" (substring) in words: {xy}\r\n"},
        {"a strategy the server does not know", "x", "nope", "551 invalid strategy\r\n",
         "MATCH * nope x\r\n", "> Words matching \"x\" (nope): 551 invalid strategy\r\n"},
    };
    // One connection serves every row, so each row must leave CommandState at Plain or the next
    // row's reply would be read by the wrong rules. In the first row, jargon's two words share a
    // line ahead of devil's, in the order each database first appears; in the third, the backslash
    // and the quote each get a backslash inside the quotes.
    Connect();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        socket.sent.clear();
        window.transcript.clear();
        client.FindWords(row.text, row.strategy);
        EXPECT_EQ(socket.sent, row.sent);
        Receive(row.reply);
        EXPECT_EQ(window.transcript, row.shown);
        EXPECT_EQ(client.CommandState(), Awaited::Plain);
    }
    EXPECT_TRUE(client.LookedUp().Words().empty()) << "nothing is looked up";
}

// Each word costs the window a link; past the first 200 the words are only counted,
// and the reply is read to its end like any other.
TEST_F(ClientFixture, AMillionMatchesShowTheFirst200AndACount) {
    Connect();
    client.FindWords("a", "substring");
    // The body built below runs to roughly 17 MB, far over the 2 MiB the client may still hold at
    // the end.
    std::string reply = "152 1000000 matches found\r\n";
    std::string shown[2];
    // a0 to a149 go to words and the rest to devil, so the 200 links split 150 and 50, and 1000000
    // - 200 = 999800 words are only counted.
    for (int i = 0; i < 1000000; ++i) {
        const std::string database = i < 150 ? "words" : "devil";
        const std::string word = "a" + std::to_string(i);
        reply += database + " \"" + word + "\"\r\n";
        if (i < 200)
            shown[i < 150 ? 0 : 1] += " {" + word + "}";
        // Past 1 << 20 = 1048576 bytes the text so far goes out as one read, always cut at a line
        // end.
        if (reply.size() > (1 << 20)) {
            Receive(reply);
            reply.clear();
        }
    }
    Receive(reply + ".\r\n250 ok\r\n");
    EXPECT_EQ(window.transcript, "> Words matching \"a\" (substring) in words:" + shown[0] +
                                     "\r\n> Words matching \"a\" (substring) in devil:" + shown[1] +
                                     " (and 999800 more)\r\n");
    EXPECT_TRUE(socket.active);
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
    EXPECT_LT(client.HeldCapacity(), std::size_t{2} << 20);
}

}  // namespace
}  // namespace lexon::test
