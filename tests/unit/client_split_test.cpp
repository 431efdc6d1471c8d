// Replies captured from a real dictd, fed whole, at every two-way split and one byte
// at a time: what the client shows and keeps must be the same each time. Only the
// number of "#" progress marks may follow the chunks. (Text that no request awaits is
// shown chunk by chunk, and so are its blank lines.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/client_fixture.h"

namespace lexon::test {
namespace {

std::string Fixture(const std::string& name) {
    return ReadBytes(std::filesystem::path(LEXON_SOURCE_DIR) / "tests" / "fixtures" / "replies" /
                     (name + ".bin"));
}

struct Outcome {
    std::string transcript;  // without the "#" marks
    std::vector<std::string> databases;
    Awaited state;
    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& o, std::ostream* out) {
        *out << ::testing::PrintToString(o.transcript) << " state " << int(o.state);
    }
};

class SplitTest : public ClientFixture {
  protected:
    // A fresh connection, the request, then the reply in the given chunks.
    Outcome Run(const std::string& request, const std::vector<std::string>& chunks) {
        // The run before ends with its connection, and so does what it still awaits.
        client.DropConnection();
        window.transcript.clear();
        window.databases = {"All dics"};
        Connect();
        if (request == "D")
            client.DefDBClick();
        else
            Send(request);
        for (const auto& chunk : chunks)
            Receive(chunk);
        std::string shown = window.transcript;
        shown.erase(std::remove(shown.begin(), shown.end(), '#'), shown.end());
        return {shown, window.databases, client.CommandState()};
    }
};

TEST_F(SplitTest, CapturedRepliesGiveTheSameResultHoweverSplit) {
    File2UTFTable(std::filesystem::path(LEXON_SOURCE_DIR) / "data");
    const struct {
        const char* fixture;
        const char* request;  // typed, or "D" for the database list
        bool utf8;
        const char* shows;  // a piece of what the reply must show
    } cases[] = {
        {"define_found", "lexicon", false, "1  entries found: "},
        {"define_multiple", "apple", false, "The fruit as food"},
        {"define_one_db_twice", "bank", false, "2  entries found: "},
        {"define_phrase", "ice cream", false, "151 \"ice cream\""},
        {"define_status_in_text", "transcript", false, "-----------------------------"},
        {"define_no_match", "nosuchword", false, "552 no match"},
        {"define_no_database", "lexicon", false, "550 invalid database"},
        {"define_utf8", "caf\xC3\xA9", true, "151 \"caf\xC3\xA9\""},
        {"show_db", "D", false, "> List of Dictionaries comlete."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        CurrentInfo.Servers[0].UTF8 = c.utf8;
        const std::string reply = Fixture(c.fixture);
        ASSERT_FALSE(reply.empty());
        const Outcome whole = Run(c.request, {reply});
        EXPECT_NE(whole.transcript.find(c.shows), std::string::npos) << whole.transcript;
        // A look-up that found nothing is followed by the question for similar words.
        const bool noMatch = std::string(c.fixture) == "define_no_match";
        EXPECT_EQ(whole.state, noMatch ? Awaited::Matches : Awaited::Plain)
            << "the reply completes";

        for (std::size_t at = 1; at < reply.size(); ++at)
            ASSERT_EQ(Run(c.request, {reply.substr(0, at), reply.substr(at)}), whole)
                << "split at " << at;
        std::vector<std::string> bytes;
        for (char b : reply)
            bytes.emplace_back(1, b);
        EXPECT_EQ(Run(c.request, bytes), whole) << "one byte at a time";
    }
}

// The database list of the real server, with its bare completion line, lists every
// database, the last one too.
TEST_F(SplitTest, CapturedDatabaseListIsComplete) {
    const Outcome outcome = Run("D", {Fixture("show_db")});
    EXPECT_EQ(outcome.databases,
              (std::vector<std::string>{"All dics", "words \"Lexon test words\"",
                                        "foods \"Lexon test foods\"",
                                        "accents \"Lexon accented words (UTF-8)\"",
                                        "jargon \"The Jargon File (version 4.4.7, 29 Dec 2003)\"",
                                        "devil \"The Devil's Dictionary (1881-1906)\"",
                                        "foldoc \"The Free On-line Dictionary of Computing (19 "
                                        "January 2023)\""}));
}

}  // namespace
}  // namespace lexon::test
