// The client through the Qt socket adapter against the test dictd: what a user sees
// when connecting, listing databases and looking words up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/peers.h"
#include "support/qt_client.h"

namespace lexon::test {
namespace {

// Points every test at the test dictd on loopback. When DictdPort returns 0, the test fails up
// front with kDictdNotRunning instead of timing out later.
class ClientDictdTest : public QtClientFixture {
  protected:
    void SetUp() override {
        QtClientFixture::SetUp();
        const std::uint16_t port = DictdPort();
        if (port == 0)
            GTEST_FAIL() << kDictdNotRunning;
        UseServer("127.0.0.1", port);
    }
};

// A connection must show the connecting line, the greeting and then a blank line.
TEST_F(ClientDictdTest, ConnectShowsTheGreetingAndDisconnectEndsIt) {
    ASSERT_TRUE(ConnectAndGreet()) << window.transcript;
    EXPECT_TRUE(window.transcript.starts_with("< Connecting to Test server ...\r\n220 "));
    EXPECT_TRUE(window.transcript.ends_with("\r\n \r\n")) << "a blank line after the greeting";
    EXPECT_TRUE(window.connected);

    client.Button1Click();
    EXPECT_FALSE(socket.Active());
    // Checked right after the click with no wait, so the window must be told of the disconnect
    // synchronously.
    EXPECT_FALSE(window.connected) << "turned before Close returned";
    EXPECT_TRUE(window.transcript.ends_with("< Exiting...\r\n"));
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(ClientDictdTest, DatabaseListIsShownAndStored) {
    ASSERT_TRUE(ConnectAndGreet());
    // The list request is done once CommandState returns to Awaited::Plain. The window holds seven
    // entries against the server's six, while only the six are stored with the server in files.
    client.DefDBClick();
    ASSERT_TRUE(WaitFor([this] { return client.CommandState() == Awaited::Plain; }));
    EXPECT_NE(window.transcript.find(" 6  databases present: #"), std::string::npos);
    EXPECT_TRUE(window.transcript.ends_with("> List of Dictionaries comlete.\r\n"));
    ASSERT_EQ(window.databases.size(), 7u);
    EXPECT_EQ(window.databases.back(),
              "foldoc \"The Free On-line Dictionary of Computing (19 January 2023)\"");
    EXPECT_EQ(files.File2Info().Servers[0].Bases.size(), 6u) << "stored with the server";
}

// dictd's strategies, listed with their descriptions, each find their words; a pattern
// with a blank goes out as one parameter.
TEST_F(ClientDictdTest, WordsAreFoundByAnyStrategy) {
    client.AskStrategies();
    ASSERT_TRUE(WaitFor([this] { return !window.strategies.empty(); })) << window.transcript;
    // The strategy list as last reported to the window; "exact" with its description must come
    // first.
    const std::vector<Strategy>& offered = window.strategies.back();
    for (const char* name : {"prefix", "suffix", "re", "soundex"})
        EXPECT_NE(std::find_if(offered.begin(), offered.end(),
                               [name](const Strategy& s) { return s.name == name; }),
                  offered.end())
            << name;
    EXPECT_EQ(offered.front(), (Strategy{"exact", "Match headwords exactly"}));
    // "^ice cr" contains a blank, so it finds "ice cream" only if the whole pattern reaches the
    // server as one parameter. Each match line groups its words in braces per database.
    const struct {
        const char* strategy;
        const char* text;
        const char* shows;
    } cases[] = {
        {"prefix", "dic",
         "> Words matching \"dic\" (prefix) in jargon: {dickless workstation} "
         "{dictionary flame}\r\n"},
        {"suffix", "cream", "> Words matching \"cream\" (suffix) in words: {ice cream}\r\n"},
        {"re", "^ice cr", "> Words matching \"^ice cr\" (re) in words: {ice cream}\r\n"},
        {"soundex", "lexikon", "> Words matching \"lexikon\" (soundex) in words: {lexicon}\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strategy);
        window.transcript.clear();
        client.FindWords(c.text, c.strategy);
        ASSERT_TRUE(WaitFor([this] { return client.CommandState() == Awaited::Plain; }));
        EXPECT_NE(window.transcript.find(c.shows), std::string::npos) << window.transcript;
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Index 0 selects "All dics" and index 1 selects "nosuchdb". The mark limits each check to the
// output of its own look-up.
TEST_F(ClientDictdTest, LookUpsShowCountBodyAndSeparator) {
    ASSERT_TRUE(ConnectAndGreet());
    const struct {
        const char* word;
        int database;  // 0: all, 1: "nosuchdb"
        const char* shows;
    } cases[] = {
        {"apple", 0, " 2  entries found: #"},
        {"ice cream", 0, " 1  entries found: #"},
        {"nosuchword", 0, "552 no match"},
        {"lexicon", 1, "550 invalid database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        window.databases = {"All dics", "nosuchdb \"none\""};
        window.databaseIndex = c.database;
        const std::size_t mark = window.transcript.size();
        ASSERT_TRUE(LookUp(c.word)) << window.transcript.substr(mark);
        const std::string shown = window.transcript.substr(mark);
        EXPECT_NE(shown.find(c.shows), std::string::npos) << shown;
        // The separator must end the output only for a look-up that found entries. For example,
        // "apple" expects it after " 2  entries found", while "552 no match" and "550 invalid
        // database" must not be followed by it.
        const bool found = std::string(c.shows).find("entries") != std::string::npos;
        EXPECT_EQ(shown.ends_with(std::string(29, '-') + "\r\n"), found) << shown;
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// A word that has no definition brings the words the server finds close to it, as
// links; the question for them is no command of the user's.
TEST_F(ClientDictdTest, AMisspeltWordSuggestsSimilarWords) {
    // After "552 no match" only a blank line and then the similar-words line may follow, or
    // nothing for a word with no neighbours. The MATCH question must never appear in the
    // transcript, and LastWord stays the word the user typed.
    ASSERT_TRUE(ConnectAndGreet());
    const struct {
        const char* word;
        int database;  // 0: all, 1: words
        const char* then;
    } cases[] = {
        // The words and devil databases both have "dictionary": it is listed once.
        {"dictionry", 0, "> Similar words for \"dictionry\": {dictionary}\r\n"},
        {"lexicn", 1, "> Similar words for \"lexicn\": {lexicon}\r\n"},
        {"qzxqzxqzx", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        window.databases = {"All dics", "words \"Lexon test words\""};
        window.databaseIndex = c.database;
        const std::size_t mark = window.transcript.size();
        ASSERT_TRUE(LookUp(c.word)) << window.transcript.substr(mark);
        const std::string shown = window.transcript.substr(mark);
        const std::size_t noMatch = shown.find("552 no match");
        ASSERT_NE(noMatch, std::string::npos) << shown;
        EXPECT_EQ(shown.substr(shown.find("\r\n", noMatch)), "\r\n\r\n" + std::string(c.then))
            << shown;
        EXPECT_EQ(shown.find("MATCH"), std::string::npos) << "not echoed";
        EXPECT_EQ(client.LastWord(), c.word);
    }
    // The typed words fill slots 5 to 7 in turn, and slot 8 stays empty because the similar-word
    // questions add nothing to the history.
    EXPECT_EQ(client.History()[5], "dictionry");
    EXPECT_EQ(client.History()[7], "qzxqzxqzx");
    EXPECT_EQ(client.History()[8], "") << "the questions for similar words are not remembered";
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Typed faster than the server answers: dictd reads the commands one after another and
// each reply is read as its own command's.
TEST_F(ClientDictdTest, CommandsTypedBackToBackGetTheirOwnReplies) {
    // All four commands go out without waiting; "D" asks for the database list instead of a
    // look-up. The wait ends once the lexicon count is shown and the transcript ends with a
    // separator.
    ASSERT_TRUE(ConnectAndGreet());
    const std::size_t mark = window.transcript.size();
    for (const char* typed : {"apple", "D", "!HELP", "lexicon"}) {
        window.input = typed;
        if (window.input == "D")
            client.DefDBClick();
        else
            client.Button2Click();
    }
    const std::string separator = std::string(29, '-') + "\r\n";
    ASSERT_TRUE(WaitFor([&] {
        return window.transcript.find(" 1  entries found: ", mark) != std::string::npos &&
               window.transcript.ends_with(separator);
    })) << window.transcript.substr(mark);
    const std::string shown = window.transcript.substr(mark);
    const std::size_t apple = shown.find(" 2  entries found: #");
    const std::size_t list = shown.find(" 6  databases present: #");
    const std::size_t help = shown.find("113 help text follows");
    const std::size_t lexicon = shown.find(" 1  entries found: #");
    // Increasing positions show that each reply was taken as its own command's.
    EXPECT_LT(apple, list) << shown;
    EXPECT_LT(list, help) << shown;
    EXPECT_LT(help, lexicon) << shown;
    // npos is larger than any position, so a missing lexicon reply would still pass the comparison
    // above; this check catches it.
    EXPECT_NE(lexicon, std::string::npos) << shown;
    // The list reply still refilled the databases, and no command is left waiting.
    EXPECT_EQ(window.databases.size(), 7u);
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
}

// The accented word is sent as its UTF-8 bytes, and window.utf8 must show the 151 line with those
// same bytes.
TEST_F(ClientDictdTest, UTF8ServerTextReachesTheWindowAsUtf8) {
    UseServer("127.0.0.1", DictdPort(), true);
    ASSERT_TRUE(ConnectAndGreet());
    ASSERT_TRUE(LookUp("caf\xC3\xA9"));
    EXPECT_NE(window.transcript.find(" 1  entries found: #"), std::string::npos);
    EXPECT_NE(window.utf8.find("151 \"caf\xC3\xA9\" accents"), std::string::npos)
        << window.transcript;

    // The similar words too, which the word without its accent brings.
    ASSERT_TRUE(LookUp("facade"));
    // The literal is split because a hex escape takes every hex digit after it; "\xA7ade" would
    // read "ade" as part of the escape.
    EXPECT_TRUE(
        window.utf8.ends_with("> Similar words for \"facade\": {fa\xC3\xA7"
                              "ade}\r\n"))
        << window.transcript;
}

// The "!" input sends the text as a command, and dictd answers QUIT with 221 and then closes.
// Closing must clear window.connected without adding to errors.
TEST_F(ClientDictdTest, ServerClosingIsNoError) {
    ASSERT_TRUE(ConnectAndGreet());
    window.input = "!QUIT";
    client.Button2Click();
    ASSERT_TRUE(WaitFor([this] { return !socket.Active(); }));
    EXPECT_FALSE(window.connected);
    EXPECT_NE(window.transcript.find("221 "), std::string::npos);
    // An error of the old connection would come before the next one's greeting.
    window.transcript.clear();
    ASSERT_TRUE(ConnectAndGreet());
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Once the refusal is reported, the socket must be neither active nor still connecting, and the
// window must not show a connection.
TEST_F(ClientDictdTest, RefusedConnectionIsReported) {
    UseServer("127.0.0.1", 1);  // nothing listens on port 1 here
    client.Button1Click();
    ASSERT_TRUE(WaitFor([this] { return !errors.empty(); }));
    EXPECT_FALSE(socket.Active());
    EXPECT_FALSE(socket.Connecting());
    EXPECT_FALSE(window.connected);
}

}  // namespace
}  // namespace lexon::test
