// Cross-references in braces, as WordNet, FOLDOC and the Jargon File write them, and
// the kinds of transcript lines that decide how a line is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/reply_markup.h"

namespace lexon::test {
namespace {

// Each reference found in `lines`, as "word@line:begin-end" (begin on the line before
// when it started there, marked "^").
std::vector<std::u16string> References(const std::vector<std::u16string>& lines) {
    // One scanner reads the lines in order, since a reference may open on one line and close on
    // the next.
    CrossReferenceScanner scanner;
    std::vector<std::u16string> out;
    for (std::size_t n = 0; n < lines.size(); ++n)
        for (const CrossReference& r : scanner.Next(lines[n])) {
            std::u16string where = r.fromLineBefore ? u"^" : u"";
            // The position text is ASCII, so widening each char to char16_t builds the UTF-16
            // text.
            for (const char c :
                 std::to_string(n) + ":" + std::to_string(r.begin) + "-" + std::to_string(r.end))
                where += static_cast<char16_t>(c);
            out.push_back(r.word + u"@" + where);
        }
    return out;
}

TEST(CrossReferenceTest, FindsWhatTheBracesName) {
    const struct {
        const char* name;
        std::vector<std::u16string> lines;
        std::vector<std::u16string> found;
    } cases[] = {
        {"WordNet synonyms",
         {u"     with information about them [syn: {dictionary}, {lexicon}]"},
         {u"dictionary@0:40-50", u"lexicon@0:54-61"}},
        {"across a line end, the indent read as one blank",
         {u"   See {Free On-line", u"   Dictionary of Computing}."},
         {u"Free On-line Dictionary of Computing@^1:8-26"}},
        {"nested: the innermost", {u"{a {b} c} {{d}}"}, {u"b@0:4-5", u"d@0:12-13"}},
        {"empty braces and blanks inside them", {u"{} { } {x } { y}"}, {}},
        {"an unclosed brace", {u"{never closed", u"nor here", u"{late}"}, {u"late@2:1-5"}},
        {"unclosed over two line ends", {u"{one", u"two", u"three}"}, {}},
        {"a brace at the end of a line", {u"see {", u"word}"}, {}},
        {"code in braces", {u"   if (x) { return 0; }"}, {}},
        {"a closing brace alone", {u"a} {b}"}, {u"b@0:4-5"}},
        {"longer than any headword", {u"{" + std::u16string(200, u'x') + u"}"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(References(c.lines), c.found);
    }
}

TEST(CrossReferenceTest, NothingContinuesOverALineWithoutReferences) {
    // Reset drops the brace left open on the earlier line, so the closing brace on the next line
    // ends nothing.
    CrossReferenceScanner scanner;
    scanner.Next(u"   {open");
    scanner.Reset();
    EXPECT_TRUE(scanner.Next(u"closed}").empty());
}

TEST(LineKindsTest, TextBlocksHoldTextUntilTheirDotLine) {
    const struct {
        std::u16string line;
        LineKind kind;
    } lines[] = {
        {u"220 dict.example dictd <auth.mime> <1.2@x>", LineKind::Status},
        {u"< bank", LineKind::Text},
        {u" 2  entries found: ##", LineKind::Text},
        {u"", LineKind::Text},
        {u"151 \"bank\" words \"Lexon test words\"", LineKind::Header},
        {u"250 ok", LineKind::Text},  // a line of the definition
        {u"..", LineKind::Text},
        {u".", LineKind::Dot},
        {u"151 \"bank\" foods \"Lexon test foods\"", LineKind::Header},
        {u"! Reply over 64 MiB, connection closed", LineKind::Error},
        {u"250 ok [d/m/c = 2/0/30]", LineKind::Status},
        {u"-----------------------------", LineKind::Text},
        {u"112 information for wn", LineKind::Status},
        {u"500 is text here", LineKind::Text},
        {u".", LineKind::Dot},
        {u"552 no match [d/m/c = 0/0/0]", LineKind::Status},
        {u"2000 BC", LineKind::Text},
        {u"150", LineKind::Status},
        {u".", LineKind::Dot},
        {u"!raw line", LineKind::Error},
    };
    // Peek must agree with Next on every line while only Next moves on. Outside a block a line is
    // Status only for three digits followed by a blank or nothing, so 2000 BC is text. 151 and 112
    // open a text block in which even "250 ok" and ".." are text, until a lone dot. An error line
    // ends the block too, as the Status line after it shows.
    LineKinds kinds;
    for (const auto& l : lines) {
        SCOPED_TRACE(std::string(l.line.begin(), l.line.end()));
        EXPECT_EQ(kinds.Peek(l.line), l.kind);
        EXPECT_EQ(kinds.Next(l.line), l.kind);
    }
    // A client line cuts off a text block that never ended.
    kinds.Next(u"151 \"x\" wn \"WordNet\"");
    kinds.Next(u"< Exiting...");
    // Without that cut the greeting would still be read as Text inside the block opened by 151.
    EXPECT_EQ(kinds.Next(u"220 greeting"), LineKind::Status);
}

}  // namespace
}  // namespace lexon::test
