// What the input line and the buttons send, what they echo, and the input history.
#include <gtest/gtest.h>

#include <functional>

#include "support/client_fixture.h"

namespace lexon::test {
namespace {

// Adds nothing to ClientFixture; each test reaches its client, window and socket members directly
// and reads back what was sent and shown.
class CommandsTest : public ClientFixture {};

TEST_F(CommandsTest, WireBytesOfTheInputLine) {
    const struct {
        const char* name;
        std::string typed;
        int database;  // index into the database list
        // Sets the first server's UTF8 flag for the case.
        bool utf8;
        std::string sent;
        // Whether the line counts as a look-up: it then becomes the last word and a definitions
        // reply is awaited. A line starting with "!" goes out without the mark, awaits nothing and
        // does not.
        bool lookUp;
    } cases[] = {
        {"all databases", "dog", 0, false, "DEFINE * dog\r\n", true},
        {"one database", "dog", 1, false, "DEFINE wn dog\r\n", true},
        {"a database line without a blank", "dog", 2, false, "DEFINE  dog\r\n", true},
        {"raw line", "!SHOW SERVER", 0, false, "SHOW SERVER\r\n", false},
        {"raw line of only the mark", "!", 1, false, "\r\n", false},
        {"raw DEFINE is not awaited", "!DEFINE * dog", 0, false, "DEFINE * dog\r\n", false},
        {"phrase is quoted", "ice cream", 0, false, "DEFINE * \"ice cream\"\r\n", true},
        {"tab is quoted", "a\tb", 1, false, "DEFINE wn \"a\tb\"\r\n", true},
        {"apostrophe is quoted", "it's", 0, false, "DEFINE * \"it's\"\r\n", true},
        {"quote and backslash escaped", "a\"b\\c", 0, false, "DEFINE * \"a\\\"b\\\\c\"\r\n", true},
        {"already quoted goes as typed", "\"ice cream\"", 0, false, "DEFINE * \"ice cream\"\r\n",
         true},
        {"outer blanks and tabs dropped", " \tdog \t", 0, false, "DEFINE * dog\r\n", true},
        {"inner blank still quoted", " ice cream ", 1, false, "DEFINE wn \"ice cream\"\r\n", true},
        {"quoted text inside blanks", " \"ice cream\" ", 0, false, "DEFINE * \"ice cream\"\r\n",
         true},
        {"only blanks: an empty word", "  ", 0, false, "DEFINE * \"\"\r\n", true},
        {"local server: bytes as typed", "caf\xE9", 0, false, "DEFINE * caf\xE9\r\n", true},
        // A UTF-8 server gets what was typed, in UTF-8, whatever the script.
        {"UTF-8 server: Greek", "λόγος", 0, true, "DEFINE * λόγος\r\n", true},
        {"UTF-8 server: Cyrillic phrase quoted", "добрый день", 1, true,
         "DEFINE wn \"добрый день\"\r\n", true},
        {"UTF-8 server: IPA inside blanks", " ɡaʀsɔ̃\t", 0, true, "DEFINE * ɡaʀsɔ̃\r\n", true},
        {"UTF-8 server: quote in a Greek phrase", "ο \"λόγος\"", 0, true,
         "DEFINE * \"ο \\\"λόγος\\\"\"\r\n", true},
        {"UTF-8 server: raw line", "!MATCH * prefix жи", 0, true, "MATCH * prefix жи\r\n", false},
        {"UTF-8 server: no table needed", "caf\xC3\xA9 \xE2\x82\xAC", 0, true,
         "DEFINE * \"caf\xC3\xA9 \xE2\x82\xAC\"\r\n", true},
    };
    // The table is installed for every case, so the expected bytes show that neither a
    // local-server line nor a UTF-8 one is rewritten through it.
    SetUTFTable({{0xE9, 0xC3, 0xA9}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Entry 0 is sent as "*"; the others are sent only up to their first blank, so "wn
        // \"WordNet (r) 3.0\"" gives wn, and "nameonly" gives an empty name, hence the two blanks
        // after DEFINE.
        window.databases = {"All dics", "wn \"WordNet (r) 3.0\"", "nameonly"};
        window.databaseIndex = c.database;
        CurrentInfo.Servers[0].UTF8 = c.utf8;
        // Connecting, sending a throwaway word, closing and connecting again starts each case live
        // with "before" as the last look-up; the raw-line cases expect that word to stay.
        Connect();
        Send("before");
        socket.Close();
        Connect();
        // Clearing after the reconnect leaves only this case's bytes to compare.
        socket.sent.clear();
        // Everything the window shows after this point belongs to this send and is read back with
        // Since.
        const std::size_t mark = window.transcript.size();

        Send(c.typed);

        EXPECT_EQ(socket.sent, c.sent);
        EXPECT_EQ(Since(mark), "\r\n< " + c.typed + "\r\n") << "an empty line, then the echo";
        EXPECT_EQ(window.input, "");
        EXPECT_EQ(client.LastWord(), c.lookUp ? c.typed : "before");
        EXPECT_EQ(client.CommandState(), c.lookUp ? Awaited::Definitions : Awaited::Plain);
    }
}

// A missing server or an empty line only adds a "!" line: the input text stays, nothing connects
// or is sent, and slot 5, where the first remembered line goes, stays empty.
TEST_F(CommandsTest, RefusalsLeaveEverythingAsItWas) {
    // -1 stands for no entry selected in the server list; Button2Click sends whatever the input
    // line holds.
    window.serverIndex = -1;
    window.input = "dog";
    client.Button2Click();
    EXPECT_EQ(window.transcript, "! No server selected\r\n");
    EXPECT_EQ(window.input, "dog");

    window.serverIndex = 0;
    Send("");
    EXPECT_EQ(window.transcript, "! No server selected\r\n! Nothing to send\r\n");
    EXPECT_EQ(socket.opened, 0) << "nothing to send connects nothing";
    EXPECT_EQ(socket.sent, "");
    EXPECT_EQ(client.History()[5], "");
}

// RFC 2229 section 2.2 allows a command line of 1,024 bytes, CR LF included: a longer
// one is not sent, from the input line or from outside it, and one line says so;
// nothing connects, echoes or is remembered. A line that just fits goes out.
TEST_F(CommandsTest, CommandLinesLongerThanTheProtocolAllowsAreNotSent) {
    const std::string tooLong = "! Not sent: a command line may hold at most 1024 bytes\r\n";
    const std::string eAcute = "\xC3\xA9";
    // word(n) is n bytes of 'w', so every size below is a count of bytes on the wire.
    const auto word = [](std::size_t size) { return std::string(size, 'w'); };
    // "DEFINE * " and CR LF take 11 bytes, "MATCH * . " and CR LF 12, a raw line's CR LF 2.
    const struct {
        const char* name;
        bool utf8;
        // Acts as a user or an outside caller would: typing and clicking, LookUp with an optional
        // database, or Match with a database and a strategy. With a database link, "DEFINE words "
        // takes 13 bytes, so 1010 + 13 + CR LF is 1025, one over.
        std::function<void(DictClient&, FakeWindow&)> give;
        // Whether the line is expected to go out, which also means exactly one connection attempt.
        bool sent;
    } cases[] = {
        {"typed word that fits", false,
         [&](DictClient& c, FakeWindow& w) { w.input = word(1013), c.Button2Click(); }, true},
        {"typed word a byte over", false,
         [&](DictClient& c, FakeWindow& w) { w.input = word(1014), c.Button2Click(); }, false},
        {"typed phrase over once quoted", false,
         [&](DictClient& c, FakeWindow& w) {
             // 506 + 1 + 505 is 1012 bytes, which would fit unquoted, but the blank forces quotes:
             // 1014 + 11 is 1025.
             w.input = word(506) + " " + word(505), c.Button2Click();
         },
         false},
        {"UTF-8 word counted in bytes", true,
         [&](DictClient& c, FakeWindow& w) {
             // 507 two-byte characters are 1014 bytes, one more than the 1013 that fit, although
             // 507 characters would be far under the limit; the length is counted in bytes.
             w.input = "";
             for (int i = 0; i < 507; ++i)
                 w.input += eAcute;
             c.Button2Click();
         },
         false},
        {"raw line that fits", false,
         [&](DictClient& c, FakeWindow& w) { w.input = "!" + word(1022), c.Button2Click(); }, true},
        {"raw line a byte over", false,
         [&](DictClient& c, FakeWindow& w) { w.input = "!" + word(1023), c.Button2Click(); },
         false},
        {"word from outside", false, [&](DictClient& c, FakeWindow&) { c.LookUp(word(1014)); },
         false},
        {"link to a database", false,
         [&](DictClient& c, FakeWindow&) { c.LookUp(word(1010), "words"); }, false},
        {"match link", false, [&](DictClient& c, FakeWindow&) { c.Match(word(1013), "*", "."); },
         false},
        {"match link that fits", false,
         [&](DictClient& c, FakeWindow&) { c.Match(word(1012), "*", "."); }, true},
    };
    // Each case starts unconnected, with no attempt counted, nothing sent or shown, "kept" in the
    // input line and the client reset, so counts and transcript belong to this case alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentInfo.Servers[0].UTF8 = c.utf8;
        socket.Close();
        socket.opened = 0;
        socket.sent.clear();
        window.transcript.clear();
        window.input = "kept";
        client.ResetForActivation();
        c.give(client, window);
        EXPECT_EQ(socket.opened, c.sent ? 1 : 0);
        if (c.sent) {
            // The line waits for the connection and then fills exactly the 1024 bytes allowed; the
            // 552 reply must not bring a follow-up question, since any such question would exceed
            // the limit.
            Connect();
            EXPECT_EQ(socket.sent.size(), 1024u);
            Receive("552 no match\r\n");
            EXPECT_EQ(socket.sent.size(), 1024u)
                << "no question for similar words that is too long";
            continue;
        }
        EXPECT_EQ(window.transcript, tooLong);
        EXPECT_EQ(client.History()[5], "") << "not remembered";
        // Not an exact value: LookUp and Match never touch the input line, so it still holds
        // "kept", while the typed cases keep their own text.
        EXPECT_NE(window.input, "") << "the input line keeps its text";
    }
}

// Without a connection, a look-up, D, I or a raw line connects to the selected server
// and waits for its greeting; one attempt serves them all. So it goes again after the
// server closed the connection; an abandoned attempt takes its commands with it.
TEST_F(CommandsTest, CommandsWithoutAConnectionConnectFirst) {
    // Entry 1 is wn, used once the database index changes below.
    window.databases = {"All dics", "wn \"WordNet\""};
    Send("dog");
    EXPECT_EQ(socket.opened, 1);
    EXPECT_EQ(socket.host, "127.0.0.1");
    EXPECT_EQ(socket.port, 2628);
    window.databaseIndex = 1;
    client.DefInfoClick();
    client.DefDBClick();
    Send("!RAW");
    EXPECT_EQ(socket.opened, 1) << "one attempt serves them all";
    EXPECT_EQ(window.transcript, "< Connecting to Local ...\r\n\r\n< dog\r\n\r\n< !RAW\r\n");
    // With the socket up but no greeting yet, still nothing goes out; the held commands leave
    // together, in the order given, once 220 arrives.
    Up();
    EXPECT_EQ(socket.sent, "");
    Receive("220 ready\r\n");
    // The look-up keeps "*" because the index moved to wn only after it was queued.
    EXPECT_EQ(socket.sent, "DEFINE * dog\r\nSHOW INFO wn\r\nSHOW DB\r\nRAW\r\n");

    // The server closes the idle connection.
    socket.active = false;
    // Stands for the server closing the idle socket; the next Send must start a second attempt
    // instead of writing to the closed one.
    client.ClientSocket1Disconnect();
    socket.sent.clear();
    Send("cat");
    EXPECT_EQ(socket.opened, 2);
    Connect();
    // The index is still 1, so this look-up names wn.
    EXPECT_EQ(socket.sent, "DEFINE wn cat\r\n");

    socket.active = false;
    client.ClientSocket1Disconnect();
    socket.sent.clear();
    Send("lost");
    // Send("lost") made attempt 3; the first click abandons it together with "lost", and the
    // second opens attempt 4, which therefore has nothing to send.
    client.Button1Click();  // gives the attempt up
    client.Button1Click();
    EXPECT_EQ(socket.opened, 4);
    Connect();
    EXPECT_EQ(socket.sent, "");
}

// DefDBClick asks for the database list; DefInfoClick needs a single database, and with entry 0
// selected it shows only an error message and sends nothing.
TEST_F(CommandsTest, DatabaseButtons) {
    window.databases = {"All dics", "wn \"WordNet\""};
    Connect();
    client.DefDBClick();
    EXPECT_EQ(socket.sent, "SHOW DB\r\n");
    EXPECT_EQ(client.CommandState(), Awaited::DatabaseList);

    socket.sent.clear();
    window.databaseIndex = 0;
    client.DefInfoClick();
    EXPECT_EQ(window.messages,
              std::vector<std::string>{"Please, select dictionary in left-hand list."});
    EXPECT_EQ(window.messageKinds, std::vector<MsgKind>{MsgKind::Error});
    EXPECT_EQ(socket.sent, "");

    window.databaseIndex = 1;
    client.DefInfoClick();
    EXPECT_EQ(socket.sent, "SHOW INFO wn\r\n");
    EXPECT_EQ(client.CommandState(), Awaited::DatabaseList) << "SHOW INFO awaits nothing new";
    // Neither button echoes anything.
    EXPECT_EQ(window.transcript, "");
}

// Until the server has greeted (through a proxy: until the tunnel is open and the
// server behind it has greeted), every command is held, raw lines too.
TEST_F(CommandsTest, CommandsBeforeTheGreetingAreHeldUntilIt) {
    window.databases = {"All dics", "wn \"WordNet\""};
    // The socket is up but no greeting has come, so everything below is held.
    Up();
    Send("dog");
    window.databaseIndex = 1;
    client.DefInfoClick();
    client.DefDBClick();
    Send("!RAW");
    EXPECT_EQ(socket.sent, "");
    EXPECT_EQ(window.transcript, "\r\n< dog\r\n\r\n< !RAW\r\n") << "echoed as usual";
    EXPECT_EQ(client.History()[5], "dog");
    EXPECT_EQ(client.LastWord(), "dog");
    // The awaited kind follows the first held command, the look-up, not the last.
    EXPECT_EQ(client.CommandState(), Awaited::Definitions) << "the first reply awaited";

    // The greeting is split over two chunks, and the held commands go out only once its line is
    // complete.
    Receive("220 re");
    EXPECT_EQ(socket.sent, "") << "the greeting is not complete yet";
    Receive("ady\r\n");
    EXPECT_EQ(socket.sent, "DEFINE * dog\r\nSHOW INFO wn\r\nSHOW DB\r\nRAW\r\n");
    // The greeting is shown followed by a line holding one blank, as the plain display does after
    // greetings.
    EXPECT_TRUE(window.transcript.ends_with("220 ready\r\n \r\n"));

    socket.sent.clear();
    // Held commands belong to that connection: closing before the greeting and connecting anew
    // leaves nothing to send.
    Up();
    Send("cat");
    socket.Close();
    Connect();
    EXPECT_EQ(socket.sent, "") << "closing drops what was held";
}

TEST_F(CommandsTest, HistoryRing) {
    // Slots fill from 5: "a" goes to 5, "b" to 6, and the index points to the next slot, 7.
    Connect();
    Send("a");
    Send("b");
    EXPECT_EQ(client.History()[5], "a");
    EXPECT_EQ(client.History()[6], "b");
    EXPECT_EQ(client.HistoryIndex(), 7);

    // Up from 7 shows b at 6, then a at 5, then wraps to b at 6; Down from 6 gives 5 and then 6,
    // as only these two slots hold text.
    const struct {
        HistoryKey key;
        const char* shown;
        int index;
    } browse[] = {{HistoryKey::Up, "b", 6},
                  {HistoryKey::Up, "a", 5},
                  {HistoryKey::Up, "b", 6},
                  {HistoryKey::Down, "a", 5},
                  {HistoryKey::Down, "b", 6}};
    for (const auto& step : browse) {
        client.Edit1KeyDown(step.key);
        EXPECT_EQ(window.input, step.shown);
        EXPECT_EQ(client.HistoryIndex(), step.index);
    }
    // The send overwrites the browsed slot 5 and moves the index just past it, to 6, where "b"
    // still stands.
    client.Edit1KeyDown(HistoryKey::Up);  // "a", slot 5
    Send("c");
    EXPECT_EQ(client.History()[5], "c") << "a send after browsing writes the slot browsed to";
    EXPECT_EQ(client.HistoryIndex(), 6);

    // An ordinary key sends nothing; only Enter sends the input line, which lands in slot 6 and
    // replaces "b".
    client.Edit1KeyPress('x');
    EXPECT_EQ(socket.sent.find("x"), std::string::npos);
    window.input = "d";
    client.Edit1KeyPress('\r');
    EXPECT_EQ(client.History()[6], "d");
}

TEST_F(CommandsTest, HistoryWrapsAfterTenAndIgnoresEmptyBrowse) {
    // With an empty history, Up and Down change neither the index nor the input.
    client.Edit1KeyDown(HistoryKey::Up);
    client.Edit1KeyDown(HistoryKey::Down);
    EXPECT_EQ(client.HistoryIndex(), 5);
    EXPECT_EQ(window.input, "");

    Connect();
    // Slots 1 to 10 form the ring, starting at 5: w1 to w6 take 5 to 10, w7 to w10 wrap to 1 to 4,
    // and w11 overwrites 5, leaving the index at 6.
    for (int i = 1; i <= 11; ++i)
        Send("w" + std::to_string(i));
    EXPECT_EQ(client.History()[5], "w11");
    EXPECT_EQ(client.History()[4], "w10");
    EXPECT_EQ(client.History()[10], "w6");
    EXPECT_EQ(client.History()[1], "w7");
    EXPECT_EQ(client.HistoryIndex(), 6);
}

}  // namespace
}  // namespace lexon::test
