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
// Text, Database line, End (250), eRror, Other text.
char Letter(Kind kind) {
    switch (kind) {
        case Kind::CountHeader:
            return 'C';
        case Kind::DefinitionHeader:
            return 'H';
        case Kind::TextLine:
            return 'T';
        case Kind::DatabaseLine:
            return 'D';
        case Kind::Completion:
            return 'E';
        case Kind::ErrorStatus:
            return 'R';
        case Kind::OtherText:
            return 'O';
    }
    return '?';
}

struct Read {
    std::string kinds;
    std::vector<std::string> lines;  // each event's bytes
    std::string count;
    std::string rest;  // what followed the reply, read as plain text
    bool operator==(const Read&) const = default;
    friend void PrintTo(const Read& r, std::ostream* out) {
        *out << r.kinds << " count " << ::testing::PrintToString(r.count) << " rest "
             << ::testing::PrintToString(r.rest);
    }
};

// Reads the chunks as the reply awaited; an event that ends the reply ends it, and the
// bytes after it come back as plain text.
Read ReadReply(Awaited awaited, const std::vector<std::string>& chunks) {
    ReplyReader reader;
    reader.Await(awaited);
    Read read;
    ReplyEvent event;
    for (const std::string& chunk : chunks) {
        reader.Append(chunk);
        while (reader.Next(event)) {
            if (reader.awaited() == Awaited::Plain) {
                read.rest += event.line;
                continue;
            }
            read.kinds += Letter(event.kind);
            read.lines.emplace_back(event.line);
            if (event.kind == Kind::CountHeader)
                read.count = event.count;
            if (event.kind == Kind::Completion || event.kind == Kind::ErrorStatus)
                reader.EndReply();
        }
    }
    return read;
}

// The same reply whole, at every two-way cut and byte by byte: the same events.
void ExpectSameHoweverSplit(Awaited awaited, const std::string& reply, const Read& whole) {
    for (std::size_t at = 1; at < reply.size(); ++at)
        ASSERT_EQ(ReadReply(awaited, {reply.substr(0, at), reply.substr(at)}), whole)
            << "cut at " << at;
    std::vector<std::string> bytes;
    for (char b : reply)
        bytes.emplace_back(1, b);
    EXPECT_EQ(ReadReply(awaited, bytes), whole) << "byte by byte";
}

TEST(ReplyReaderTest, CapturedReplies) {
    const struct {
        const char* fixture;
        Awaited awaited;
        const char* count;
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
        {"show_db", Awaited::DatabaseList, " 5 ", "CDDDDDTE"},
        {"greeting", Awaited::DatabaseList, "", "R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string reply =
            ReadBytes(std::filesystem::path(LEXON_SOURCE_DIR) / "tests" / "fixtures" / "replies" /
                      (std::string(c.fixture) + ".bin"));
        ASSERT_FALSE(reply.empty());
        const Read whole = ReadReply(c.awaited, {reply});
        std::string kinds = whole.kinds;
        kinds.erase(std::unique(kinds.begin(), kinds.end(),
                                [](char a, char b) { return a == 'T' && b == 'T'; }),
                    kinds.end());
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(whole.count, c.count);
        EXPECT_EQ(whole.rest, "");
        std::string joined;
        for (const auto& line : whole.lines)
            joined += line;
        EXPECT_EQ(joined, reply) << "every byte in one event, in order";
        ExpectSameHoweverSplit(c.awaited, reply, whole);
    }
}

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
        {"nothing awaited: every byte as it comes", Awaited::Plain, "220 x\r\nhalf", "",
         "220 x\r\nhalf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Read whole = ReadReply(c.awaited, {c.reply});
        EXPECT_EQ(whole.kinds, c.kinds);
        EXPECT_EQ(whole.rest, c.rest);
        if (c.awaited != Awaited::Plain)
            ExpectSameHoweverSplit(c.awaited, c.reply, whole);
    }
}

TEST(ReplyReaderTest, CountTextAndHeaderWord) {
    EXPECT_EQ(ReadReply(Awaited::DatabaseList, {"110 no phrase\r\n"}).count, "");
    EXPECT_EQ(ReadReply(Awaited::Definitions, {"150  12 definitions retrieved\r\n"}).count,
              "  12 ");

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
        event.content = c.line;
        EXPECT_EQ(event.IsHeaderOf(c.word), c.heads) << c.line;
    }
}

// A new request forgets what was read of the one before.
TEST(ReplyReaderTest, AwaitStartsAfresh) {
    ReplyReader reader;
    reader.Await(Awaited::Definitions);
    reader.Append("150 1 definitions retrieved\r\n151 \"a\" d \"D\"\r\nhalf a li");
    ReplyEvent event;
    while (reader.Next(event)) {
    }
    reader.Await(Awaited::DatabaseList);
    EXPECT_FALSE(reader.HeaderRead());
    reader.Append("ne\r\n");
    ASSERT_TRUE(reader.Next(event));
    EXPECT_EQ(event.kind, Kind::OtherText);
    EXPECT_EQ(event.line, "ne\r\n");
}

}  // namespace
}  // namespace lexon::test
