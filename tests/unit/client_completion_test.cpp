// Completion while typing: the MATCH prefix and its reply are the client's own. Its
// words reach the window only for the newest text, never the transcript, the "#"
// marks or the history, however its reply mixes with a look-up's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/client_fixture.h"

namespace lexon::test {
namespace {

const std::string kStrategies =
    "111 2 strategies available\r\nexact \"Match headwords exactly\"\r\n"
    "prefix \"Match prefixes\"\r\n.\r\n250 ok\r\n";
const std::string kLexi =
    "152 3 matches found\r\nwords \"lexicon\"\r\nwords \"lexis\"\r\nfoods \"lexicon\"\r\n.\r\n"
    "250 ok [d/m/c = 0/3/9; 0.000r 0.000u 0.000s]\r\n";
const std::string kDefinition =
    "150 1 definitions retrieved\r\n151 \"dog\" wn \"WordNet\"\r\ndog\r\n  a pet\r\n.\r\n"
    "250 ok\r\n";

using Completions = FakeWindow::Completions;

class CompletionTest : public ClientFixture {
  protected:
    // A live connection whose server has said that it matches prefixes.
    void SetUp() override {
        ClientFixture::SetUp();
        Connect();
        client.Complete("le");
        Receive(kStrategies);
        Receive("552 no match\r\n");
        window.completions.clear();
        window.transcript.clear();
        socket.sent.clear();
    }
};

// A match list of `lines`, one a line, as dictd sends it.
std::string MatchReply(const std::vector<std::string>& lines) {
    std::string reply = "152 " + std::to_string(lines.size()) + " matches found\r\n";
    for (const std::string& line : lines)
        reply += line + "\r\n";
    return reply + ".\r\n250 ok\r\n";
}

TEST_F(CompletionTest, RepliesGoToTheListAloneAndOnlyForTheNewestText) {
    // Forty words that two databases hold each: eighty lines, forty words to offer.
    std::vector<std::string> shared, sharedWords;
    for (int i = 0; i < 40; ++i) {
        sharedWords.push_back("lexi" + std::to_string(i));
        shared.push_back("jargon \"" + sharedWords.back() + "\"");
        shared.push_back("foldoc \"" + sharedWords.back() + "\"");
    }
    // A word longer than a command line may be could never be looked up.
    const std::string huge = "lexi" + std::string(1021, 'x');
    const struct {
        const char* name;
        std::vector<const char*> typed;  // the texts asked for, in order
        bool define;                     // a look-up of "dog" goes out after them
        std::string replies;             // what the server answers, in one chunk
        std::vector<Completions> shown;
    } rows[] = {
        {"a match list, each word once", {"lexi"}, false, kLexi, {{"lexi", {"lexicon", "lexis"}}}},
        {"nothing found", {"lexq"}, false, "552 no match\r\n", {{"lexq", {}}}},
        {"an error", {"lexi"}, false, "550 invalid database\r\n", {{"lexi", {}}}},
        {"a reply for an older text",
         {"lex", "lexi"},
         false,
         kLexi + "552 no match\r\n",
         {{"lexi", {}}}},
        {"words that several databases hold count once",
         {"lexi"},
         false,
         MatchReply(shared),
         {{"lexi", sharedWords}}},
        {"a word too long to look up",
         {"lexi"},
         false,
         MatchReply({"wn \"" + huge + "\"", "wn \"lexicon\""}),
         {{"lexi", {"lexicon"}}}},
        {"before a look-up's reply",
         {"lexi"},
         true,
         kLexi + kDefinition,
         {{"lexi", {"lexicon", "lexis"}}}},
    };
    for (const auto& row : rows) {
        for (bool bytewise : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (bytewise ? ", a byte at a time" : ""));
            window.completions.clear();
            socket.sent.clear();
            std::string lines;
            for (const char* text : row.typed) {
                client.Complete(text);
                lines += std::string("MATCH * prefix ") + text + "\r\n";
            }
            if (row.define) {
                Send("dog");
                lines += "DEFINE * dog\r\n";
            }
            const std::size_t mark = window.transcript.size();
            if (bytewise) {
                for (char b : row.replies)
                    Receive(std::string(1, b));
            } else {
                Receive(row.replies);
            }
            EXPECT_EQ(socket.sent, lines);
            EXPECT_EQ(window.completions, row.shown);
            const std::string added = Since(mark);
            EXPECT_EQ(added.find("lexi"), std::string::npos) << added;
            if (row.define)
                EXPECT_NE(added.find("dog\r\n  a pet"), std::string::npos) << added;
            else
                EXPECT_EQ(added, "");
            EXPECT_EQ(client.CommandState(), Awaited::Plain);
        }
    }
    const std::vector<std::string> lookedUp = client.LookedUp().Words();
    EXPECT_EQ(lookedUp, std::vector<std::string>{"dog"}) << "completions are not looked up";
}

// A server that does not list the prefix strategy is never sent a MATCH; a raw line
// gets no completion; nothing is sent before the strategies are known.
TEST_F(ClientFixture, CompletionAsksTheServerFirst) {
    Connect();
    client.Complete("!SHOW");
    EXPECT_EQ(socket.sent, "");
    client.Complete("le");
    client.Complete("lex");
    EXPECT_EQ(socket.sent, "SHOW STRAT\r\n") << "no MATCH before the strategies are known";
    Receive("111 1 strategies available\r\nexact \"Match headwords exactly\"\r\n.\r\n250 ok\r\n");
    client.Complete("lexi");
    EXPECT_EQ(socket.sent, "SHOW STRAT\r\n");
    EXPECT_EQ(window.transcript, "");
    EXPECT_TRUE(window.completions.empty());
}

}  // namespace
}  // namespace lexon::test
