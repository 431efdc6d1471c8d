// The reply reader on bytes alone: captured server replies and small hand-made ones,
// fed whole, cut in two at every place and one byte at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "client/reply_reader.h"
#include "support/temp_dir.h"

namespace lexon::test {
namespace {

using Kind = ReplyEvent::Kind;

// One letter a kind, so that a reply's events read as a word: Count, Header (151),
// Text, Database line, Match line, End (250), eRror, Other text.
char Letter(Kind kind) {
    // Each Kind maps to one letter, so a reply's events compare as a short word; a one-definition
    // reply with one text line reads "CHTTE", where the two T are the text line and the closing
    // dot.
    switch (kind) {
        case Kind::CountHeader:
            return 'C';
        case Kind::DefinitionHeader:
            return 'H';
        case Kind::TextLine:
            return 'T';
        case Kind::DatabaseLine:
            return 'D';
        case Kind::MatchLine:
            return 'M';
        case Kind::Completion:
            return 'E';
        case Kind::ErrorStatus:
            return 'R';
        case Kind::OtherText:
            return 'O';
    }
    // This is reached only for a value outside the listed enumerators; the '?' then lands in the
    // kinds word and fails any expected word.
    return '?';
}

// Everything one reading yields. The defaulted == compares all four fields, so a split reading
// must match the whole one in event kinds, per-event bytes, count text and trailing plain text
// alike.
struct Read {
    std::string kinds;
    std::vector<std::string> lines;  // each event's bytes
    std::string count;
    std::string rest;  // what followed the reply, read as plain text
    bool operator==(const Read&) const = default;
    // Lets gtest print a Read when an expectation fails. Lines are left out, so a mismatch in
    // lines alone prints two values that look equal.
    friend void PrintTo(const Read& r, std::ostream* out) {
        *out << r.kinds << " count " << ::testing::PrintToString(r.count) << " rest "
             << ::testing::PrintToString(r.rest);
    }
};

// Reads the chunks as the replies awaited, in order; an event that ends a reply ends
// it. Text shown as it comes (a plain reply, and the bytes after the last reply) comes
// back as plain text.
Read ReadReplies(const std::vector<Awaited>& awaited, const std::vector<std::string>& chunks) {
    // A fresh reader on each call keeps the whole reading and every split variant independent of
    // one another.
    ReplyReader reader;
    // Every awaited reply is queued before any byte arrives; an empty list leaves the reader in
    // Plain from the start.
    for (Awaited what : awaited)
        reader.Await(what);
    Read read;
    ReplyEvent event;
    for (const std::string& chunk : chunks) {
        reader.Append(chunk);
        // The awaited kind is sampled before each Next, because EndReply in the body can move the
        // reader on; each event is classed by what was awaited when it was produced.
        for (Awaited now = reader.awaited(); reader.Next(event); now = reader.awaited()) {
            // Plain events are not turned into letters; their bytes are gathered into rest, which
            // is how whole plain replies and the bytes after the last reply are checked.
            if (now == Awaited::Plain) {
                read.rest += event.line;
                continue;
            }
            read.kinds += Letter(event.kind);
            read.lines.emplace_back(event.line);
            // Only the last CountHeader's count text is kept, spaces and all.
            if (event.kind == Kind::CountHeader)
                read.count = event.count;
            // Ending a reply is left to the caller. Once a Completion or ErrorStatus arrives,
            // EndReply is called so that the bytes after it are read under the next awaited reply,
            // or as plain text when none is left.
            if (event.kind == Kind::Completion || event.kind == Kind::ErrorStatus)
                reader.EndReply();
        }
    }
    return read;
}

// Plain is never queued. Awaiting nothing is how a plain reading is set up, so Plain becomes an
// empty list.
Read ReadReply(Awaited awaited, const std::vector<std::string>& chunks) {
    return ReadReplies(
        awaited == Awaited::Plain ? std::vector<Awaited>{} : std::vector<Awaited>{awaited}, chunks);
}

// The same replies whole, at every two-way cut and byte by byte: the same events.
void ExpectSameHoweverSplit(const std::vector<Awaited>& awaited, const std::string& reply,
                            const Read& whole) {
    // Cuts run from 1 to size-1, so both halves are non-empty; a 5-byte reply is cut at 1, 2, 3
    // and 4. ASSERT leaves at the first bad cut.
    for (std::size_t at = 1; at < reply.size(); ++at)
        ASSERT_EQ(ReadReplies(awaited, {reply.substr(0, at), reply.substr(at)}), whole)
            << "cut at " << at;
    // One chunk per byte is the hardest split: every CR LF pair and every status digit falls
    // across a chunk boundary.
    std::vector<std::string> bytes;
    for (char b : reply)
        bytes.emplace_back(1, b);
    EXPECT_EQ(ReadReplies(awaited, bytes), whole) << "byte by byte";
}

// Unlike ReadReply, this wraps the awaited value as it is, so a Plain argument would queue Plain
// itself rather than nothing.
void ExpectSameHoweverSplit(Awaited awaited, const std::string& reply, const Read& whole) {
    ExpectSameHoweverSplit(std::vector<Awaited>{awaited}, reply, whole);
}

TEST(ReplyReaderTest, CapturedReplies) {
    // The "greeting" row reads a 220 line while a list is awaited: the test expects a single
    // OtherText event and no count.
    const struct {
        const char* fixture;
        Awaited awaited;
        const char* count;
        // "CHTHTE" is two definitions, each a header followed by a run of text lines, between the
        // count and the end.
        const char* kinds;  // with runs of text lines shortened to one "T"
    } cases[] = {
        {"define_found", Awaited::Definitions, " 1 ", "CHTE"},
        {"define_multiple", Awaited::Definitions, " 2 ", "CHTHTE"},
        {"define_one_db_twice", Awaited::Definitions, " 2 ", "CHTHTE"},
        {"define_phrase", Awaited::Definitions, " 1 ", "CHTE"},
        {"define_status_in_text", Awaited::Definitions, " 1 ", "CHTE"},
        {"define_utf8", Awaited::Definitions, " 1 ", "CHTE"},
        {"define_no_match", Awaited::Definitions, "", "R"},
        {"define_no_database", Awaited::Definitions, "", "R"},
        {"define_unquoted_phrase", Awaited::Definitions, "", "R"},
        {"show_db", Awaited::DatabaseList, " 6 ", "CDDDDDDTE"},
        {"greeting", Awaited::DatabaseList, "", "O"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The macro LEXON_SOURCE_DIR roots the fixture path.
        const std::string reply =
            ReadBytes(std::filesystem::path(LEXON_SOURCE_DIR) / "tests" / "fixtures" / "replies" /
                      (std::string(c.fixture) + ".bin"));
        // An empty fixture would let the joined-bytes check and the split loop pass with nothing
        // read.
        ASSERT_FALSE(reply.empty());
        const Read whole = ReadReply(c.awaited, {reply});
        std::string kinds = whole.kinds;
        // With this predicate, std::unique drops a T only when it follows another T. "CHTTTTE"
        // becomes "CHTE", while other repeats such as "DDDDDD" stay.
        kinds.erase(std::unique(kinds.begin(), kinds.end(),
                                [](char a, char b) { return a == 'T' && b == 'T'; }),
                    kinds.end());
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(whole.count, c.count);
        // Each fixture holds exactly one reply, so nothing may be left over as plain text.
        EXPECT_EQ(whole.rest, "");
        std::string joined;
        for (const auto& line : whole.lines)
            joined += line;
        // Joining the event bytes must rebuild the fixture exactly, line ends included, with no
        // byte dropped, doubled or moved.
        EXPECT_EQ(joined, reply) << "every byte in one event, in order";
        ExpectSameHoweverSplit(c.awaited, reply, whole);
    }
}

// Each hand-made reply probes one edge of the reply grammar. Kinds are compared unmerged, and rest
// shows what was left as plain text after the reply ended.
TEST(ReplyReaderTest, HandMadeReplies) {
    const struct {
        const char* name;
        Awaited awaited;
        std::string reply;
        const char* kinds;
        const char* rest;
    } cases[] = {
        {"text before the header is the server's", Awaited::Definitions,
         "hello\r\n150 1 definitions retrieved\r\n151 \"a\" d \"D\"\r\nx\r\n.\r\n250 ok\r\n",
         "OCHTTE", ""},
        {"a greeting before the header is the server's", Awaited::Definitions,
         "220 ready\r\n150 1 definitions retrieved\r\n151 \"a\" d \"D\"\r\nx\r\n.\r\n250 ok\r\n",
         "OCHTTE", ""},
        {"status lines inside a text are text", Awaited::Definitions,
         "150 1 definitions retrieved\r\n151 \"a\" d \"D\"\r\n250 ok\r\n552 x\r\n..\r\n.\r\n"
         "250 ok\r\n",
         "CHTTTTE", ""},
        {"any other status between texts ends the reply", Awaited::Definitions,
         "150 2 definitions retrieved\r\n151 \"a\" d \"D\"\r\n.\r\n151\r\nrest", "CHTR", "rest"},
        {"what follows the reply is plain", Awaited::Definitions, "552 no match\r\n220 x\r\nhalf",
         "R", "220 x\r\nhalf"},
        {"LF alone ends a line", Awaited::DatabaseList,
         "110 1 databases present\nwn \"WordNet\"\n.\n250 ok\n", "CDTE", ""},
        {"text between the list and its end", Awaited::DatabaseList,
         "110 1 databases present\r\nwn \"W\"\r\n.\r\nnoise\r\n250\r\n", "CDTTE", ""},
        {"an error after the list", Awaited::DatabaseList,
         "110 1 databases present\r\nwn \"W\"\r\n.\r\n420 gone\r\n", "CDTR", ""},
        {"similar words", Awaited::Matches,
         "152 2 matches found\r\nwords \"dictionary\"\r\ndevil \"dictionary\"\r\n.\r\n250 ok\r\n",
         "CMMTE", ""},
        {"no similar words", Awaited::Matches, "552 no match\r\n220 x\r\n", "R", "220 x\r\n"},
        {"nothing awaited: every byte as it comes", Awaited::Plain, "220 x\r\nhalf", "",
         "220 x\r\nhalf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Read whole = ReadReply(c.awaited, {c.reply});
        EXPECT_EQ(whole.kinds, c.kinds);
        EXPECT_EQ(whole.rest, c.rest);
        // The split check is skipped for Plain because the vector overload would queue Plain
        // itself instead of nothing.
        if (c.awaited != Awaited::Plain)
            ExpectSameHoweverSplit(c.awaited, c.reply, whole);
    }
}

// A raw line or SHOW INFO gets a reply shown as it comes; it ends where the protocol
// says, so the look-up behind it gets its own reading.
TEST(ReplyReaderTest, PlainRepliesEndAtTheirFinalStatus) {
    // lookUp is a complete one-definition reply, read as "CHTTE". Placed after each plain reply,
    // it shows exactly where that plain reply stopped.
    const std::string lookUp =
        "150 1 definitions retrieved\r\n151 \"a\" d \"D\"\r\nx\r\n.\r\n250 ok\r\n";
    const struct {
        const char* name;
        std::string reply;
    } cases[] = {
        {"a status alone", "250 ok\r\n"},
        {"an error", "500 unknown command\r\n"},
        {"a text, status lines in it",
         "113 help text follows\r\nHELP\r\n250 ok\r\n..\r\n.\r\n250 ok\r\n"},
        {"text blocks behind a 150", lookUp},
        {"several texts", "152 2 matches\r\nd a\r\n.\r\n111 1 strategy\r\nx y\r\n.\r\n250 ok\r\n"},
        {"text outside a block, a greeting", "noise\r\n220 again\r\n210 status\r\n"},
        {"LF line ends", "112 info\n.\n250 ok\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Plain is queued first and the look-up second, so the plain reply's bytes must go to rest
        // and the look-up must get its own reading.
        const std::vector<Awaited> awaited{Awaited::Plain, Awaited::Definitions};
        const Read whole = ReadReplies(awaited, {c.reply + lookUp});
        // rest must equal the plain reply exactly. In the help-text case, the 250 inside the 113
        // text does not end it; only the 250 after the closing dot does.
        EXPECT_EQ(whole.rest, c.reply);
        EXPECT_EQ(whole.kinds, "CHTTE");
        // No split may move the boundary between the plain reply and the look-up.
        ExpectSameHoweverSplit(awaited, c.reply + lookUp, whole);
    }
}

// The count is the header's raw text around the number: "150  12  found" gives "  12  ", with both
// spaces kept on each side. A non-digit first ("x3") or a 110 header gives an empty count.
TEST(ReplyReaderTest, CountTextAndHeaderWord) {
    const struct {
        Awaited awaited;
        const char* header;
        const char* count;
    } counts[] = {
        {Awaited::DatabaseList, "110 no phrase\r\n", ""},
        {Awaited::DatabaseList, "110 3 databases\r\n", ""},
        {Awaited::Definitions, "150  12 definitions retrieved\r\n", "  12 "},
        {Awaited::Definitions, "150 3 definitions found: list follows\r\n", " 3 "},
        {Awaited::Definitions, "150  12  found\r\n", "  12  "},
        {Awaited::Definitions, "150 3\r\n", " 3"},
        {Awaited::Definitions, "150 definitions found\r\n", ""},
        {Awaited::Definitions, "150 x3 found\r\n", ""},
    };
    for (const auto& c : counts)
        EXPECT_EQ(ReadReply(c.awaited, {c.header}).count, c.count) << c.header;

    // IsHeaderOf holds only for the whole quoted word with the same case. Spaces may appear inside
    // the quotes, while an unclosed quote or an unquoted word gives false.
    const struct {
        const char* line;
        const char* word;
        bool heads;
    } cases[] = {
        {"151 \"dog\" wn \"WordNet\"", "dog", true},
        {"151 \"Dog\" wn \"WordNet\"", "dog", false},
        {"151 \"dogs\" wn \"WordNet\"", "dog", false},
        {"151 \"ice cream\" wn \"WordNet\"", "ice cream", true},
        {"151 \"dog", "dog", false},
        {"151 dog wn", "dog", false},
    };
    for (const auto& c : cases) {
        ReplyEvent event;
        // Only content is filled in; the expectations hold with line and kind left at their
        // defaults.
        event.content = c.line;
        EXPECT_EQ(event.IsHeaderOf(c.word), c.heads) << c.line;
    }
}

// The greeting is a whole line with status 220, however it is cut; the first status
// line decides. A new connection waits for its own.
TEST(ReplyReaderTest, GreetingIsTheFirstStatusLine) {
    // Given needs a complete line whose status is exactly 220; a non-status "banner" line before
    // it is passed over. The first status line fixes the verdict, so a 220 after "421" stays
    // Refused. "2201", "x220" and a line with no line end leave the greeting Pending.
    const struct {
        const char* bytes;
        Greeting greeting;
    } cases[] = {
        {"220 dictd ready\r\n", Greeting::Given},
        {"220\n", Greeting::Given},
        {"banner\r\n220 ready\r\n", Greeting::Given},
        {"220 ready, no line end", Greeting::Pending},
        {"530 access denied\r\n", Greeting::Refused},
        {"421 busy\r\n220 ready\r\n", Greeting::Refused},
        {"2201 x\r\n", Greeting::Pending},
        {"x220 ready\r\n", Greeting::Pending},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        ReplyReader reader;
        // Restart before the bytes makes the reader wait for a greeting, as on a new connection.
        reader.Restart();
        for (const char* b = c.bytes; *b != '\0'; ++b)
            reader.Append(std::string_view(b, 1));
        EXPECT_EQ(reader.greeting(), c.greeting);
        // A second Restart must bring the verdict back to Pending, even after Given or Refused.
        reader.Restart();
        EXPECT_EQ(reader.greeting(), Greeting::Pending);
    }
}

// A request given while the one before is still being read waits for its end; what
// was read of the one before stays its own.
TEST(ReplyReaderTest, RequestsWaitTheirTurn) {
    ReplyReader reader;
    // The word given with Await belongs to this reply and is returned by word() while it is read.
    reader.Await(Awaited::Definitions, "a");
    // "half a li" has no line end, so draining Next below stops before it and the partial line
    // stays buffered.
    reader.Append("150 1 definitions retrieved\r\n151 \"a\" d \"D\"\r\nhalf a li");
    ReplyEvent event;
    // This drains the count and header events that are already complete.
    while (reader.Next(event)) {
    }
    // A second Await while the first reply is unfinished is queued: awaited and word stay those of
    // the first reply, and AwaitedCount counts both.
    reader.Await(Awaited::DatabaseList);
    EXPECT_EQ(reader.awaited(), Awaited::Definitions);
    EXPECT_EQ(reader.word(), "a");
    EXPECT_EQ(reader.AwaitedCount(), 2u);
    reader.Append("ne\r\n.\r\n250 ok\r\n110 1 databases present\r\n");
    // The buffered partial line, completed by the new bytes, comes back as one TextLine with all
    // its bytes.
    ASSERT_TRUE(reader.Next(event));
    EXPECT_EQ(event.line, "half a line\r\n");
    EXPECT_EQ(event.kind, Kind::TextLine);
    // This is the closing "." line of the text.
    ASSERT_TRUE(reader.Next(event));
    ASSERT_TRUE(reader.Next(event));
    EXPECT_EQ(event.kind, Kind::Completion);
    // After EndReply, the 110 header is read under the queued DatabaseList.
    reader.EndReply();
    ASSERT_TRUE(reader.Next(event));
    EXPECT_EQ(event.kind, Kind::CountHeader);
    EXPECT_EQ(reader.awaited(), Awaited::DatabaseList);

    // Forget drops both the current and the queued awaits: the reader is Plain again with nothing
    // counted.
    reader.Forget();
    EXPECT_EQ(reader.awaited(), Awaited::Plain);
    EXPECT_EQ(reader.AwaitedCount(), 0u);
}

}  // namespace
}  // namespace lexon::test
