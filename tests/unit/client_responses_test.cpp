// Reading the database list and the definitions: the transcript as the user sees it,
// the list stored with the server, and the same result however the reply is split.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "support/client_fixture.h"

namespace lexon::test {
namespace {

class ResponsesTest : public ClientFixture {
  protected:
    void AskDatabases() {
        Connect();
        client.DefDBClick();
    }
    void LookUp(const std::string& word) {
        Connect();
        Send(word);
    }
    void ReceiveAll(std::initializer_list<std::string> chunks) {
        for (const auto& chunk : chunks)
            Receive(chunk);
    }
};

const std::string kDbHeader = "110 2 databases present\r\n";
const std::string kDbLines = "wn \"WordNet (r) 3.0\"\r\njargon \"Jargon File\"\r\n";

TEST_F(ResponsesTest, DatabaseListInThreeChunks) {
    AskDatabases();
    ReceiveAll({kDbHeader, kDbLines, ".\r\n250 ok [d/m/c = 0/0/0]\r\n"});
    EXPECT_EQ(window.transcript,
              " 2  databases present: ##\r\n> List of Dictionaries comlete.\r\n");
    const std::vector<std::string> lines{"wn \"WordNet (r) 3.0\"", "jargon \"Jargon File\""};
    EXPECT_EQ(window.databases, (std::vector<std::string>{"All dics", lines[0], lines[1]}));
    EXPECT_EQ(window.databaseIndex, 0);
    EXPECT_EQ(CurrentInfo.Servers[0].Bases, lines);
    EXPECT_EQ(files.File2Info().Servers[0].Bases, lines) << "saved with the settings";
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
}

// However the list arrives (with a bare completion line, whole in one chunk, byte by
// byte), every database is listed and the list completes.
TEST_F(ResponsesTest, DatabaseListDoesNotDependOnTheSplit) {
    const std::string reply = kDbHeader + kDbLines + ".\r\n250 ok\r\n";
    for (std::size_t piece : {reply.size(), std::size_t{1}, std::size_t{7}}) {
        SCOPED_TRACE(piece);
        window.transcript.clear();
        AskDatabases();
        for (std::size_t at = 0; at < reply.size(); at += piece)
            Receive(reply.substr(at, piece));
        EXPECT_EQ(window.databases.size(), 3u);
        EXPECT_EQ(window.databases.back(), "jargon \"Jargon File\"");
        EXPECT_EQ(client.CommandState(), Awaited::Plain);
        EXPECT_TRUE(window.transcript.starts_with(" 2  databases present: #"));
        EXPECT_TRUE(window.transcript.ends_with("#\r\n> List of Dictionaries comlete.\r\n"));
    }
}

TEST_F(ResponsesTest, ErrorRepliesEndTheRequestWithTheirLine) {
    AskDatabases();
    Receive("554 No databases present\r\n");
    EXPECT_EQ(window.transcript, "554 No databases present\r\n\r\n");
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
    EXPECT_EQ(window.databases, std::vector<std::string>{"All dics"}) << "list untouched";

    for (const std::string status : {"552 no match", "550 invalid database", "501 syntax error"}) {
        window.transcript.clear();
        LookUp("dog");
        const std::size_t mark = window.transcript.size();
        Receive(status + "\r\n");
        EXPECT_EQ(Since(mark), status + "\r\n\r\n");
        // A look-up that found nothing asks for similar words; when there are none
        // either, nothing more is shown.
        if (status.starts_with("552")) {
            EXPECT_TRUE(socket.sent.ends_with("DEFINE * dog\r\nMATCH * . dog\r\n"));
            EXPECT_EQ(client.CommandState(), Awaited::Matches);
            Receive("552 no match\r\n");
            EXPECT_EQ(Since(mark), status + "\r\n\r\n");
        }
        EXPECT_EQ(client.CommandState(), Awaited::Plain);
        Receive("220 later text\r\n");
        EXPECT_TRUE(window.transcript.ends_with("220 later text\r\n \r\n")) << "shown as plain";
    }
}

TEST_F(ResponsesTest, DefinitionsInChunks) {
    LookUp("dog");
    const std::size_t mark = window.transcript.size();
    const std::string first = "151 \"dog\" wn \"WordNet\"\r\ndog\r\n  a domestic animal\r\n.\r\n";
    const std::string second = "151 \"dog\" jargon \"Jargon\"\r\ndog\r\n  a pet\r\n.\r\n";
    const std::string done = "250 ok [d/m/c = 2/0/10; 0.000r 0.000u 0.000s]\r\n";
    ReceiveAll({"150 2 definitions retrieved\r\n", first, second + done});
    EXPECT_EQ(Since(mark), " 2  entries found: ##\r\n\r\n" + first + second + done +
                               std::string(29, '-') + "\r\n");
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
}

TEST_F(ResponsesTest, DefinitionsKeepWhatTheChunkPerChunkReadingLost) {
    const std::string header = "150 1 definitions retrieved\r\n";
    const std::string body =
        "151 \"dog\" wn \"WordNet\"\r\ntext with 250 ok in it\r\n250 ok\r\n..stuffed\r\n.\r\n";
    const std::string done = "250 ok\r\n";
    const struct {
        const char* name;
        std::vector<std::string> chunks;
        std::string hashes;
    } cases[] = {
        {"whole reply in one chunk", {header + body + done}, "#"},
        {"header and first definition together", {header + body, done}, "#"},
        {"terminator split in two", {header, body + "25", "0 ok\r\n"}, "#"},
        {"completion line alone", {header, body, done}, "#"},
        {"one byte at a time",
         [&] {
             std::vector<std::string> bytes;
             for (char c : header + body + done)
                 bytes.emplace_back(1, c);
             return bytes;
         }(),
         "#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.transcript.clear();
        LookUp("dog");
        const std::size_t mark = window.transcript.size();
        for (const auto& chunk : c.chunks)
            Receive(chunk);
        EXPECT_EQ(Since(mark), " 1  entries found: " + c.hashes + "\r\n\r\n" + body + done +
                                   std::string(29, '-') + "\r\n");
        EXPECT_EQ(client.CommandState(), Awaited::Plain);
    }
}

// GNU dico words its header "150 3 definitions found: list follows".
TEST_F(ResponsesTest, CountOfAHeaderWordedOtherwise) {
    LookUp("dog");
    const std::size_t mark = window.transcript.size();
    ReceiveAll({"150 3 definitions found: list follows\r\n"});
    EXPECT_EQ(Since(mark), " 3  entries found: ");
}

TEST_F(ResponsesTest, MarkOnlyForTheWordAsTyped) {
    LookUp("Dog");
    const std::size_t mark = window.transcript.size();
    ReceiveAll({"150 1 definitions retrieved\r\n", "151 \"dog\" wn \"WordNet\"\r\ndog\r\n.\r\n",
                "250 ok\r\n"});
    EXPECT_TRUE(Since(mark).starts_with(" 1  entries found: \r\n")) << "no # for another case";

    LookUp("ice cream");
    const std::size_t next = window.transcript.size();
    ReceiveAll({"150 1 definitions retrieved\r\n",
                "151 \"ice cream\" wn \"WordNet\"\r\nice cream\r\n.\r\n250 ok\r\n"});
    EXPECT_TRUE(Since(next).starts_with(" 1  entries found: #\r\n")) << "a quoted look-up";

    LookUp("dog ");
    const std::size_t blank = window.transcript.size();
    ReceiveAll({"150 1 definitions retrieved\r\n", "151 \"dog\" wn \"WordNet\"\r\ndog\r\n.\r\n",
                "250 ok\r\n"});
    EXPECT_TRUE(Since(blank).starts_with(" 1  entries found: #\r\n")) << "outer blanks dropped";
}

TEST_F(ResponsesTest, AGreetingBeforeTheHeaderIsTheServersOwn) {
    LookUp("dog");
    Receive("220 late greeting\r\n");
    EXPECT_TRUE(window.transcript.ends_with("\r\n220 late greeting\r\n \r\n"));
    EXPECT_EQ(client.CommandState(), Awaited::Definitions) << "the look-up stays pending";
    Receive("150 1 definitions retrieved\r\n151 \"dog\" d \"D\"\r\nx\r\n.\r\n250 ok\r\n");
    EXPECT_TRUE(window.transcript.ends_with(std::string(29, '-') + "\r\n"));
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
}

// The list goes to the server that the connection was opened to, even when the server
// list has moved on since.
TEST_F(ResponsesTest, DatabaseListIsStoredUnderTheServerThatSentIt) {
    CurrentInfo.ServerNames.push_back("b.test");
    CurrentInfo.Servers.push_back({"Second", "b.test", 2628, false, {"old \"Old\""}});
    client.Button1Click();
    window.serverIndex = 1;
    AskDatabases();
    ReceiveAll({kDbHeader, kDbLines, ".\r\n250 ok\r\n"});
    EXPECT_EQ(CurrentInfo.Servers[0].Bases.size(), 2u);
    EXPECT_EQ(CurrentInfo.Servers[1].Bases, std::vector<std::string>{"old \"Old\""});
    EXPECT_EQ(window.databases, std::vector<std::string>{"All dics"})
        << "the list shown is the selected server's";
}

TEST_F(ResponsesTest, WhatFollowsACompletedReplyIsPlainText) {
    LookUp("dog");
    Receive(
        "150 1 definitions retrieved\r\n151 \"dog\" d \"D\"\r\nx\r\n.\r\n250 ok\r\n"
        "220 next\r\n");
    EXPECT_TRUE(window.transcript.ends_with(std::string(29, '-') + "\r\n220 next\r\n \r\n"));
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
}

// A reply cut off by the end of its connection does not swallow the next greeting.
TEST_F(ResponsesTest, NewConnectionStartsWithNothingAwaited) {
    LookUp("dog");
    Receive("150 3 definitions retrieved\r\n151 \"dog\" d \"D\"\r\n" + std::string(1 << 20, 'x') +
            "\r\nhalf a li");
    socket.Close();
    EXPECT_LT(client.HeldCapacity(), std::size_t{128} << 10) << "the cut-off reply is let go";
    window.transcript.clear();
    Connect();
    Receive("220 hello\r\n");
    EXPECT_EQ(window.transcript, "220 hello\r\n \r\n");
}

TEST_F(ResponsesTest, UTF8ServerRepliesDecodeAcrossChunks) {
    SetUTFTable({{0xE9, 0xC3, 0xA9}});
    CurrentInfo.Servers[0].UTF8 = true;
    LookUp("caf\xE9");
    const std::size_t mark = window.transcript.size();
    ReceiveAll({"150 1 definitions retrieved\r\n151 \"caf\xC3", "\xA9\" d \"D\"\r\ncaf\xC3",
                "\xA9\r\n.\r\n250 ok\r\n"});
    EXPECT_EQ(Since(mark),
              " 1  entries found: #\r\n\r\n151 \"caf\xE9\" d \"D\"\r\ncaf\xE9\r\n.\r\n"
              "250 ok\r\n" +
                  std::string(29, '-') + "\r\n");
}

TEST_F(ResponsesTest, FailedSaveLeavesTheListPending) {
    std::filesystem::remove_all(base / "servers");
    AskDatabases();
    ReceiveAll({kDbHeader, kDbLines});
    EXPECT_THROW(Receive(".\r\n250 ok\r\n"), RuntimeError);
    EXPECT_EQ(window.databases.size(), 3u) << "the list is shown";
    EXPECT_EQ(client.CommandState(), Awaited::DatabaseList);
    EXPECT_EQ(window.transcript.find("comlete"), std::string::npos);
}

TEST(StrToArrayTest, SplitsAtCrLfPairsOnly) {
    EXPECT_EQ(StrToArray("a\r\nb"), std::vector<std::string>{"a"});
    EXPECT_EQ(StrToArray("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(StrToArray("x\ry\nz\r\n"), std::vector<std::string>{"xyz"});
    EXPECT_EQ(StrToArray("no line end"), std::vector<std::string>{});
}

}  // namespace
}  // namespace lexon::test
