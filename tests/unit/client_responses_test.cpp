// Reading the database list and the definitions: the transcript as the user sees it,
// the list stored with the server, and the same result however the reply is split.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "support/client_fixture.h"

namespace lexon::test {
namespace {

// Each helper connects first, so every test starts on a greeted connection and can feed a reply
// straight in; that reply is then read by the rules of the command the helper gave.
class ResponsesTest : public ClientFixture {
  protected:
    // The database button, which sends SHOW DB.
    void AskDatabases() {
        Connect();
        client.DefDBClick();
    }
    // The typed word goes out as DEFINE * word.
    void LookUp(const std::string& word) {
        Connect();
        Send(word);
    }
    // Each chunk is a separate read, so a reply can be cut wherever a test chooses.
    void ReceiveAll(std::initializer_list<std::string> chunks) {
        for (const auto& chunk : chunks)
            Receive(chunk);
    }
};

const std::string kDbHeader = "110 2 databases present\r\n";
// Two lines, matching the header's count of 2.
const std::string kDbLines = "wn \"WordNet (r) 3.0\"\r\njargon \"Jargon File\"\r\n";

TEST_F(ResponsesTest, DatabaseListInThreeChunks) {
    AskDatabases();
    ReceiveAll({kDbHeader, kDbLines, ".\r\n250 ok [d/m/c = 0/0/0]\r\n"});
    // The header becomes a count followed by marks whose number can change with how the reply is
    // cut; the database lines themselves are not echoed.
    EXPECT_EQ(window.transcript,
              " 2  databases present: ##\r\n> List of Dictionaries comlete.\r\n");
    const std::vector<std::string> lines{"wn \"WordNet (r) 3.0\"", "jargon \"Jargon File\""};
    // The window keeps All dics first, then each database line exactly as sent, quotes included,
    // with the selection back on the first entry.
    EXPECT_EQ(window.databases, (std::vector<std::string>{"All dics", lines[0], lines[1]}));
    EXPECT_EQ(window.databaseIndex, 0);
    // The same lines are stored with the server in memory and, by the next check, written with the
    // settings.
    EXPECT_EQ(CurrentInfo.Servers[0].Bases, lines);
    EXPECT_EQ(files.File2Info().Servers[0].Bases, lines) << "saved with the settings";
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
}

// However the list arrives (with a bare completion line, whole in one chunk, byte by
// byte), every database is listed and the list completes.
TEST_F(ResponsesTest, DatabaseListDoesNotDependOnTheSplit) {
    const std::string reply = kDbHeader + kDbLines + ".\r\n250 ok\r\n";
    // Pieces of the whole reply, of one byte and of seven bytes; the first seven-byte cut already
    // falls inside the 25-byte header line.
    for (std::size_t piece : {reply.size(), std::size_t{1}, std::size_t{7}}) {
        SCOPED_TRACE(piece);
        window.transcript.clear();
        AskDatabases();
        for (std::size_t at = 0; at < reply.size(); at += piece)
            Receive(reply.substr(at, piece));
        // Three entries: All dics and both databases, jargon last.
        EXPECT_EQ(window.databases.size(), 3u);
        EXPECT_EQ(window.databases.back(), "jargon \"Jargon File\"");
        EXPECT_EQ(client.CommandState(), Awaited::Plain);
        EXPECT_TRUE(window.transcript.starts_with(" 2  databases present: #"));
        EXPECT_TRUE(window.transcript.ends_with("#\r\n> List of Dictionaries comlete.\r\n"));
    }
}

TEST_F(ResponsesTest, ErrorRepliesEndTheRequestWithTheirLine) {
    AskDatabases();
    // An error in place of the list header ends the request: its line and an empty line are shown,
    // and the list stays as it was.
    Receive("554 No databases present\r\n");
    EXPECT_EQ(window.transcript, "554 No databases present\r\n\r\n");
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
    EXPECT_EQ(window.databases, std::vector<std::string>{"All dics"}) << "list untouched";

    // Each look-up error adds its line and an empty line after the echo of the word.
    for (const std::string status : {"552 no match", "550 invalid database", "501 syntax error"}) {
        window.transcript.clear();
        LookUp("dog");
        const std::size_t mark = window.transcript.size();
        Receive(status + "\r\n");
        EXPECT_EQ(Since(mark), status + "\r\n\r\n");
        // A look-up that found nothing asks for similar words; when there are none
        // either, nothing more is shown.
        if (status.starts_with("552")) {
            // A 552 on its own sends MATCH * . dog on the same connection and leaves the client
            // awaiting Matches; a second 552 then adds nothing to the transcript.
            EXPECT_TRUE(socket.sent.ends_with("DEFINE * dog\r\nMATCH * . dog\r\n"));
            EXPECT_EQ(client.CommandState(), Awaited::Matches);
            Receive("552 no match\r\n");
            EXPECT_EQ(Since(mark), status + "\r\n\r\n");
        }
        EXPECT_EQ(client.CommandState(), Awaited::Plain);
        // Once nothing is awaited, a 220 line is plain text, followed by a line holding one blank.
        Receive("220 later text\r\n");
        EXPECT_TRUE(window.transcript.ends_with("220 later text\r\n \r\n")) << "shown as plain";
    }
}

// The similar words come in the server's own text, like the rest of its replies, and
// the line names the word they are for: other commands' replies may stand between the
// look-up and it.
TEST_F(ResponsesTest, SimilarWordsNameTheirWordInTheServersText) {
    const std::string noMatch = "552 no match\r\n";
    // Definitions for cat, so that in the queued case another command's reply stands between the
    // 552 and the matches.
    const std::string cat =
        "150 1 definitions retrieved\r\n151 \"cat\" wn \"WordNet\"\r\ncat\r\n.\r\n250 ok\r\n";
    // matches is the body of the 152 reply and line the transcript's last line; the code-page
    // case's second match has no quotes and is listed all the same.
    const struct {
        const char* name;
        bool utf8;
        std::string word;
        bool queued;
        std::string matches;
        std::string line;
    } cases[] = {
        {"code page", false, "dictionry", false, "wn \"dictionary\"\r\nwn dictionaries\r\n",
         "> Similar words for \"dictionry\": {dictionary}, {dictionaries}\r\n"},
        {"UTF-8", true, "garcon", false, "fd-fra-eng \"gar\xC3\xA7on\"\r\n",
         "> Similar words for \"garcon\": {gar\xC3\xA7on}\r\n"},
        {"UTF-8 word", true, "\xC3\xA9l\xC3\xA8v", false, "fd-fra-eng \"\xC3\xA9l\xC3\xA8ve\"\r\n",
         "> Similar words for \"\xC3\xA9l\xC3\xA8v\": {\xC3\xA9l\xC3\xA8ve}\r\n"},
        {"after another look-up", false, "dictionry", true, "wn \"dictionary\"\r\n",
         "> Similar words for \"dictionry\": {dictionary}\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentInfo.Servers[0].UTF8 = c.utf8;
        window.transcript.clear();
        window.utf8.clear();
        socket.sent.clear();
        LookUp(c.word);
        // Queued, cat goes out before dog's 552 arrives, so the MATCH for dictionry follows cat's
        // DEFINE and cat's definitions are read before the matches.
        if (c.queued)
            Send("cat");
        Receive(noMatch);
        if (c.queued)
            Receive(cat);
        ASSERT_TRUE(socket.sent.ends_with("MATCH * . " + c.word + "\r\n"));
        // The header counts 2 even where one match follows; the words shown are the lines read up
        // to the dot.
        Receive("152 2 matches found\r\n" + c.matches + ".\r\n250 ok\r\n");
        EXPECT_TRUE(window.transcript.ends_with(c.line)) << window.transcript;
        // On a UTF-8 server the line also reaches the window's UTF-8 path.
        EXPECT_TRUE(window.utf8.ends_with(c.utf8 ? c.line : "")) << "shown as the server's text";
        EXPECT_EQ(client.CommandState(), Awaited::Plain);
    }
}

TEST_F(ResponsesTest, DefinitionsInChunks) {
    LookUp("dog");
    const std::size_t mark = window.transcript.size();
    const std::string first = "151 \"dog\" wn \"WordNet\"\r\ndog\r\n  a domestic animal\r\n.\r\n";
    const std::string second = "151 \"dog\" jargon \"Jargon\"\r\ndog\r\n  a pet\r\n.\r\n";
    const std::string done = "250 ok [d/m/c = 2/0/10; 0.000r 0.000u 0.000s]\r\n";
    // Three reads: the header alone, the first definition, then the second definition with the
    // completion line.
    ReceiveAll({"150 2 definitions retrieved\r\n", first, second + done});
    // The header turns into a count, marks and an empty line; the definitions and the 250 line
    // follow as received, and 29 dashes close the entry.
    EXPECT_EQ(Since(mark), " 2  entries found: ##\r\n\r\n" + first + second + done +
                               std::string(29, '-') + "\r\n");
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
}

TEST_F(ResponsesTest, DefinitionsKeepWhatTheChunkPerChunkReadingLost) {
    const std::string header = "150 1 definitions retrieved\r\n";
    // The body holds a line reading 250 ok, which cannot end the reply because it comes before the
    // lone dot, and a dot-stuffed line that is shown with both of its dots.
    const std::string body =
        "151 \"dog\" wn \"WordNet\"\r\ntext with 250 ok in it\r\n250 ok\r\n..stuffed\r\n.\r\n";
    const std::string done = "250 ok\r\n";
    // Every cut, including one inside the completion line and one byte per read, must give the
    // same transcript with exactly one mark.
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
    // Only the header has arrived, so the transcript ends right after the count taken from its
    // number.
    ReceiveAll({"150 3 definitions found: list follows\r\n"});
    EXPECT_EQ(Since(mark), " 3  entries found: ");
}

TEST_F(ResponsesTest, MarkOnlyForTheWordAsTyped) {
    // Each look-up connects afresh through LookUp and is measured from its own mark, so each check
    // sees only its own header.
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
    // A 220 line while definitions are awaited is shown as plain server text and does not end the
    // wait.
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
    // A second server, with an old list of its own.
    CurrentInfo.ServerNames.push_back("b.test");
    CurrentInfo.Servers.push_back({"Second", "b.test", 2628, false, {"old \"Old\""}});
    client.Button1Click();
    // The selection moves to the second server before the list is asked for; the reply still lands
    // in Servers[0], and the window, showing the selected server, keeps only All dics.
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
    // The completion line and the next server line arrive in one read; the bytes after 250 ok are
    // read as plain text, after the dashes.
    Receive(
        "150 1 definitions retrieved\r\n151 \"dog\" d \"D\"\r\nx\r\n.\r\n250 ok\r\n"
        "220 next\r\n");
    EXPECT_TRUE(window.transcript.ends_with(std::string(29, '-') + "\r\n220 next\r\n \r\n"));
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
}

// A reply over a budget is neither shown nor stored, even when it arrives whole in one
// chunk that also completes it: lines cost the window far more than their bytes.
TEST_F(ResponsesTest, AReplyOverItsBudgetIsNeitherShownNorStored) {
    // Replies may reach 4096 bytes and 100 lines, database lists 1024 bytes and 50 lines.
    client.SetBudgets({.reply = 4096, .replyLines = 100, .list = 1024, .listLines = 50});
    auto repeat = [](const std::string& line, int times) {
        std::string lines;
        for (int i = 0; i < times; ++i)
            lines += line;
        return lines;
    };
    // Each case passes one limit only: 101 empty lines pass 100 in 202 bytes; 21 lines of 202
    // bytes make 4242, over 4096 in only 21 lines; 51 lines of 3 bytes pass 50 in 153 bytes; 11
    // lines of 102 bytes make 1122, over 1024.
    const struct {
        const char* name;
        bool list;
        std::string body;
        std::string line;
    } cases[] = {
        {"definitions of empty lines", false, repeat("\r\n", 101),
         "! Reply over 100 lines, connection closed"},
        {"definitions of long lines", false, repeat(std::string(200, 'x') + "\r\n", 21),
         "! Reply over 4 KiB, connection closed"},
        {"a list of 3-byte lines", true, repeat("a\r\n", 51),
         "! Database list over 50 lines, connection closed"},
        {"a list of long lines", true, repeat(std::string(100, 'd') + "\r\n", 11),
         "! Database list over 1 KiB, connection closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.list) {
            AskDatabases();
            window.transcript.clear();
            Receive("110 9 databases present\r\n" + c.body + ".\r\n250 ok\r\n");
        } else {
            LookUp("dog");
            window.transcript.clear();
            Receive("150 1 definitions retrieved\r\n151 \"dog\" d \"D\"\r\n" + c.body +
                    ".\r\n250 ok\r\n");
        }
        // The transcript, cleared after the command went out, holds only the closing line: no
        // header, count or body.
        EXPECT_EQ(window.transcript, c.line + "\r\n");
        EXPECT_FALSE(socket.active);
        EXPECT_EQ(client.CommandState(), Awaited::Plain);
        EXPECT_EQ(window.databases, std::vector<std::string>{"All dics"});
        // Nothing reaches the stored list or the settings file, and the client lets go of the text
        // it held.
        EXPECT_TRUE(CurrentInfo.Servers[0].Bases.empty());
        EXPECT_FALSE(std::filesystem::exists(base / "lexon.ini")) << "nothing saved";
        EXPECT_LT(client.HeldCapacity(), std::size_t{128} << 10);
    }
}

// A reply cut off by the end of its connection does not swallow the next greeting.
TEST_F(ResponsesTest, NewConnectionStartsWithNothingAwaited) {
    LookUp("dog");
    // A definition of 1 MiB of x and half a line, never finished before the socket closes.
    Receive("150 3 definitions retrieved\r\n151 \"dog\" d \"D\"\r\n" + std::string(1 << 20, 'x') +
            "\r\nhalf a li");
    socket.Close();
    EXPECT_LT(client.HeldCapacity(), std::size_t{128} << 10) << "the cut-off reply is let go";
    window.transcript.clear();
    Connect();
    // Were the cut-off look-up still awaited, this greeting would be read as part of it; here it
    // is plain text.
    Receive("220 hello\r\n");
    EXPECT_EQ(window.transcript, "220 hello\r\n \r\n");
}

// A UTF-8 server's text reaches the window undecoded, on its UTF-8 path, where the
// character split between chunks is joined; a code-page server's never does.
TEST_F(ResponsesTest, UTF8ServerTextGoesToTheWindowAsUtf8) {
    CurrentInfo.Servers[0].UTF8 = true;
    LookUp("caf\xC3\xA9");
    const std::size_t mark = window.transcript.size();
    // Each two-byte character is split between reads, once in the header and once in the body.
    ReceiveAll({"150 1 definitions retrieved\r\n151 \"caf\xC3", "\xA9\" d \"D\"\r\ncaf\xC3",
                "\xA9 \xE2\x82\xAC\r\n.\r\n250 ok\r\n"});
    const std::string body =
        "151 \"caf\xC3\xA9\" d \"D\"\r\ncaf\xC3\xA9 \xE2\x82\xAC\r\n.\r\n250 ok\r\n";
    EXPECT_EQ(Since(mark), " 1  entries found: #\r\n\r\n" + body + std::string(29, '-') + "\r\n");
    // The UTF-8 path gets the echo of the word, the bare count and the body, but not the words
    // around the count or the dashes.
    EXPECT_TRUE(window.utf8.ends_with("\r\n< caf\xC3\xA9\r\n 1 \r\n" + body))
        << "echo, count and body: " << window.utf8;

    CurrentInfo.Servers[0].UTF8 = false;
    window.utf8.clear();
    LookUp("caf\xE9");
    ReceiveAll({"150 1 definitions retrieved\r\n151 \"caf\xE9\" d \"D\"\r\n.\r\n250 ok\r\n"});
    // A code-page server sends nothing down that path.
    EXPECT_EQ(window.utf8, "");
}

// The "#" mark compares the header with the word as it went out: UTF-8 to a UTF-8
// server, the code page to the others; exactly, case included.
TEST_F(ResponsesTest, HashMarkComparesTheWordAsSent) {
    const struct {
        const char* name;
        bool utf8;
        std::string typed;
        std::string header;
        bool marked;
    } cases[] = {
        {"Greek word", true, "λόγος", "151 \"λόγος\" el \"Greek\"", true},
        {"Cyrillic phrase inside blanks", true, " добрый день ", "151 \"добрый день\" ru \"R\"",
         true},
        {"IPA", true, "ɡaʀsɔ̃", "151 \"ɡaʀsɔ̃\" ipa \"IPA\"", true},
        {"other case", true, "λόγος", "151 \"Λόγος\" el \"Greek\"", false},
        {"longer word", true, "λόγο", "151 \"λόγος\" el \"Greek\"", false},
        {"code page", false, "caf\xE9", "151 \"caf\xE9\" fr \"French\"", true},
    };
    // The server's UTF-8 flag decides how the word goes out and so what the header is compared
    // with; a shorter word or another case leaves the count unmarked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentInfo.Servers[0].UTF8 = c.utf8;
        LookUp(c.typed);
        const std::size_t mark = window.transcript.size();
        ReceiveAll({"150 1 definitions retrieved\r\n", c.header + "\r\ntext\r\n.\r\n250 ok\r\n"});
        EXPECT_EQ(Since(mark).starts_with(" 1  entries found: #"), c.marked) << Since(mark);
        EXPECT_EQ(client.CommandState(), Awaited::Plain);
    }
}

// A list that cannot be stored is still shown, and the error box tells why; the reply
// has ended all the same, so the next command's reply, in the same chunk or a later
// one, is read as its own.
TEST_F(ResponsesTest, FailedSaveEndsTheList) {
    // With the servers folder gone, storing the list fails, and the failure leaves the read that
    // completes the list as a RuntimeError.
    std::filesystem::remove_all(base / "servers");
    const std::string definitions =
        "150 1 definitions retrieved\r\n151 \"dog\" wn \"WordNet\"\r\ndog\r\n.\r\n250 ok\r\n";
    for (const bool together : {true, false}) {
        SCOPED_TRACE(together ? "next reply in the same chunk" : "next reply later");
        window.transcript.clear();
        AskDatabases();
        // dog is given before the list reply arrives, so its definitions are the next reply
        // awaited.
        Send("dog");
        ReceiveAll({kDbHeader, kDbLines});
        const std::string end = ".\r\n250 ok\r\n";
        // With the definitions in the same chunk, they are still read within this call, before the
        // error leaves it.
        EXPECT_THROW(Receive(together ? end + definitions : end), RuntimeError);
        EXPECT_EQ(window.databases.size(), 3u) << "the list is shown";
        if (!together) {
            // Apart, the failed list has still ended and the look-up is now awaited.
            EXPECT_EQ(client.CommandState(), Awaited::Definitions);
            Receive(definitions);
        }
        EXPECT_EQ(client.CommandState(), Awaited::Plain);
        // The completion notice never appears for a list that was not stored.
        EXPECT_EQ(window.transcript.find("comlete"), std::string::npos);
        EXPECT_TRUE(window.transcript.ends_with(" 1  entries found: #\r\n\r\n" +
                                                definitions.substr(definitions.find("151")) +
                                                std::string(29, '-') + "\r\n"))
            << window.transcript;
    }
}

TEST(StrToArrayTest, SplitsAtCrLfPairsOnly) {
    // Only text ended by CRLF becomes a line; b has none and is dropped.
    EXPECT_EQ(StrToArray("a\r\nb"), std::vector<std::string>{"a"});
    // An empty line between two CRLF pairs is kept.
    EXPECT_EQ(StrToArray("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    // A lone CR or LF does not end a line and is dropped from it.
    EXPECT_EQ(StrToArray("x\ry\nz\r\n"), std::vector<std::string>{"xyz"});
    // Text with no CRLF at all gives no lines.
    EXPECT_EQ(StrToArray("no line end"), std::vector<std::string>{});
}

}  // namespace
}  // namespace lexon::test
