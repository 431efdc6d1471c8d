// What the input line and the buttons send, what they echo, and the input history.
#include <gtest/gtest.h>

#include "support/client_fixture.h"

namespace lexon::test {
namespace {

class CommandsTest : public ClientFixture {};

TEST_F(CommandsTest, WireBytesOfTheInputLine) {
    const struct {
        const char* name;
        std::string typed;
        int database;  // index into the database list
        bool utf8;
        std::string sent;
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
        {"UTF-8 server: encoded, unknown byte dropped", "caf\xE9\xA4", 0, true,
         "DEFINE * caf\xC3\xA9\r\n", true},
        {"local server: bytes as typed", "caf\xE9", 0, false, "DEFINE * caf\xE9\r\n", true},
    };
    SetUTFTable({{0xE9, 0xC3, 0xA9}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.databases = {"All dics", "wn \"WordNet (r) 3.0\"", "nameonly"};
        window.databaseIndex = c.database;
        CurrentInfo.Servers[0].UTF8 = c.utf8;
        Connect();
        Send("before");
        Connect();
        socket.sent.clear();
        const std::size_t mark = window.transcript.size();

        Send(c.typed);

        EXPECT_EQ(socket.sent, c.sent);
        EXPECT_EQ(Since(mark), "\r\n< " + c.typed + "\r\n") << "an empty line, then the echo";
        EXPECT_EQ(window.input, "");
        EXPECT_EQ(client.LastWord(), c.lookUp ? c.typed : "before");
        EXPECT_EQ(client.CommandState(), c.lookUp ? Awaited::Definitions : Awaited::Plain);
    }
}

TEST_F(CommandsTest, RefusalsLeaveEverythingAsItWas) {
    window.input = "dog";
    client.Button2Click();
    EXPECT_EQ(window.transcript, "! Not connected\r\n");
    EXPECT_EQ(window.input, "dog");

    Connect();
    Send("");
    EXPECT_EQ(window.transcript, "! Not connected\r\n! Nothing to send\r\n");
    EXPECT_EQ(socket.sent, "");
    EXPECT_EQ(client.History()[5], "");
}

TEST_F(CommandsTest, DatabaseButtons) {
    window.databases = {"All dics", "wn \"WordNet\""};
    client.DefDBClick();
    EXPECT_EQ(client.CommandState(), Awaited::Plain) << "nothing is awaited without a connection";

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
    EXPECT_EQ(window.transcript, "");
}

// Until the server has greeted (through a proxy: until the tunnel is open and the
// server behind it has greeted), every command is held, raw lines too.
TEST_F(CommandsTest, CommandsBeforeTheGreetingAreHeldUntilIt) {
    window.databases = {"All dics", "wn \"WordNet\""};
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
    EXPECT_EQ(client.CommandState(), Awaited::Definitions) << "the first reply awaited";

    Receive("220 re");
    EXPECT_EQ(socket.sent, "") << "the greeting is not complete yet";
    Receive("ady\r\n");
    EXPECT_EQ(socket.sent, "DEFINE * dog\r\nSHOW INFO wn\r\nSHOW DB\r\nRAW\r\n");
    EXPECT_TRUE(window.transcript.ends_with("220 ready\r\n \r\n"));

    socket.sent.clear();
    Up();
    Send("cat");
    socket.Close();
    Connect();
    EXPECT_EQ(socket.sent, "") << "closing drops what was held";
}

TEST_F(CommandsTest, HistoryRing) {
    Connect();
    Send("a");
    Send("b");
    EXPECT_EQ(client.History()[5], "a");
    EXPECT_EQ(client.History()[6], "b");
    EXPECT_EQ(client.HistoryIndex(), 7);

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
    client.Edit1KeyDown(HistoryKey::Up);  // "a", slot 5
    Send("c");
    EXPECT_EQ(client.History()[5], "c") << "a send after browsing writes the slot browsed to";
    EXPECT_EQ(client.HistoryIndex(), 6);

    client.Edit1KeyPress('x');
    EXPECT_EQ(socket.sent.find("x"), std::string::npos);
    window.input = "d";
    client.Edit1KeyPress('\r');
    EXPECT_EQ(client.History()[6], "d");
}

TEST_F(CommandsTest, HistoryWrapsAfterTenAndIgnoresEmptyBrowse) {
    client.Edit1KeyDown(HistoryKey::Up);
    client.Edit1KeyDown(HistoryKey::Down);
    EXPECT_EQ(client.HistoryIndex(), 5);
    EXPECT_EQ(window.input, "");

    Connect();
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
