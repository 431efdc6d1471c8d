/*
 * Checks the shared table of rows that pair a local byte (Local) with a two-byte UTF-8 sequence
 * (Lead, Trail). File2UTFTable fills it from utf8.ini in a directory, SetUTFTable sets it directly
 * and UTFTable returns its rows. UTFEncoding turns local text into UTF-8 with the rows, and
 * UTFDecoding turns UTF-8 back. The table outlives each call, so every test loads its own before
 * converting.
 */
#include "encoding/utf_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/errors.h"
#include "support/temp_dir.h"

namespace lexon {

// Sits in lexon beside UTFRow so googletest finds it by argument-dependent lookup; unary + prints
// each byte as a hex number, not a character.
void PrintTo(const UTFRow& row, std::ostream* os) {
    *os << std::hex << '{' << +row.Local << ' ' << +row.Lead << ' ' << +row.Trail << '}';
}

namespace {

std::vector<UTFRow> LoadFile(const test::TempDir& dir, const std::string& bytes) {
    test::WriteBytes(dir / "utf8.ini", bytes);
    File2UTFTable(dir.path());
    return UTFTable();
}

// A row is read at fixed offsets from a line's start: Local, one skipped byte, Lead, Trail. The
// rest up to a CR is dropped, and an LF right after that CR is passed over. So "ab\r\n" gives
// {'a', CR, LF}, and a read past the end yields 0x1A. A 0x1A read as Local ends the table; one
// read inside a row is stored, and reading stops there.
TEST(File2UTFTableTest, ByteRulesOfTheFile) {
    const struct {
        const char* name;
        std::string file;
        std::vector<UTFRow> rows;
    } cases[] = {
        {"empty file", "", {{0x1A, 0x1A, 0x1A}}},
        {"CR LF lines",
         "\xE9=\xC3\xA9\r\n\xE0=\xC3\xA0\r\n",
         {{0xE9, 0xC3, 0xA9}, {0xE0, 0xC3, 0xA0}}},
        {"CR alone ends a line",
         "\xE9=\xC3\xA9\r\xE0=\xC3\xA0\r",
         {{0xE9, 0xC3, 0xA9}, {0xE0, 0xC3, 0xA0}}},
        {"LF alone does not", "\xE9=\xC3\xA9\n\xE0=\xC3\xA0\n", {{0xE9, 0xC3, 0xA9}}},
        {"rest of a line ignored", "\xE9-\xC3\xA9 e acute\r\n", {{0xE9, 0xC3, 0xA9}}},
        {"final line without line end",
         "\xE9=\xC3\xA9\r\n\xE0=\xC3\xA0",
         {{0xE9, 0xC3, 0xA9}, {0xE0, 0xC3, 0xA0}}},
        {"blank last line is a row",
         "\xE9=\xC3\xA9\r\n\r\n",
         {{0xE9, 0xC3, 0xA9}, {'\r', 0x1A, 0x1A}}},
        {"short line takes its line end", "ab\r\n", {{'a', '\r', '\n'}}},
        {"short line takes from the next, which gives no row",
         "\r\nxy\xC3\xA9\r\n\xE0=\xC3\xA0\r\n",
         {{'\r', 'x', 'y'}, {0xE0, 0xC3, 0xA0}}},
        {"line cut by the end of data", "\xE9=", {{0xE9, 0x1A, 0x1A}}},
        {"1A ends the file", "\xE9=\xC3\xA9\r\n\x1A\xE0=\xC3\xA0\r\n", {{0xE9, 0xC3, 0xA9}}},
        {"1A inside a line", "\xE9=\xC3\x1A\xA9\r\n\xE0=\xC3\xA0\r\n", {{0xE9, 0xC3, 0x1A}}},
    };
    test::TempDir dir;
    for (const auto& c : cases)
        EXPECT_EQ(LoadFile(dir, c.file), c.rows) << c.name;
}

// A load replaces the whole table, three rows by one. A directory without utf8.ini throws
// InOutError and leaves the last table in place, still used by UTFEncoding.
TEST(File2UTFTableTest, ReloadReplacesAndFailedLoadKeeps) {
    test::TempDir dir;
    LoadFile(dir, "\xE9=\xC3\xA9\r\n\xE0=\xC3\xA0\r\n\xE8=\xC3\xA8\r\n");
    const std::vector<UTFRow> fewer = {{0xFC, 0xC3, 0xBC}};
    EXPECT_EQ(LoadFile(dir, "\xFC=\xC3\xBC\r\n"), fewer);

    test::TempDir empty;
    try {
        File2UTFTable(empty.path());
        ADD_FAILURE() << "no error for a missing file";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_EQ(UTFTable(), fewer);
    EXPECT_EQ(UTFEncoding("\xFC"), "\xC3\xBC");
}

// Rows that pit the rules against each other: two rows for one local byte, two for
// one pair, a row whose Local is ASCII, one whose Lead is ASCII, a pair whose Trail
// is itself a Lead, 0x7F as Local and as Lead, and a row with Trail 0.
const std::vector<UTFRow> kTrickyRows = {
    {0xE9, 0xC3, 0xA9}, {0xE9, 0xC3, 0x89}, {0xC9, 0xC3, 0xA9}, {'A', 0xC3, 0x81},
    {0xE8, 'x', 'y'},   {0xE0, 0xC3, 0xC3}, {0xE1, 0xC3, 0xA1}, {0x7F, 0xC2, 0xBF},
    {'D', 0x7F, 'q'},   {0xFF, 0xC3, 0x00},
};

// Bytes below 0x7F pass unchanged, so the row for 'A' is never used. From 0x7F up, the byte's
// first row gives Lead and Trail as stored, even an ASCII Lead or a zero Trail. A byte with no row
// is dropped.
TEST(UTFEncodingTest, FirstRowOfTheLocalByteWins) {
    SetUTFTable(kTrickyRows);
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain \t\r\n\x01~", "plain \t\r\n\x01~"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\xE8", "xy"},
        {"A", "A"},
        {"\x7F", "\xC2\xBF"},
        {std::string("\xFF\x00", 2), std::string("\xC3\x00\x00", 3)},
        {"a\x80z\xFE", "az"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UTFEncoding(c.in), c.out) << c.in;
}

// A matched pair gives the Local of its first row, and its Trail is read again as the next byte:
// C3 C3 A1 yields E0, then E1 from C3 A1. High bytes in no pair are dropped. A lone C3 at the end
// matches the row whose Trail is 0, and 0x7F then q yields D, then q.
TEST(UTFDecodingTest, FirstRowOfThePairWinsAndTrailIsExaminedAgain) {
    SetUTFTable(kTrickyRows);
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain \t\r\n\x01~", "plain \t\r\n\x01~"},
        {"caf\xC3\xA9", "caf\xE9"},
        {"\xC3\x81", "A"},
        {"xy", "xy"},
        {"\xC3\xC3\xA1", "\xE0\xE1"},
        {"\x7Fq", "Dq"},
        {"\x7F", ""},
        {"\xC2\xBF", "\x7F"},
        {"\xC3", "\xFF"},
        {"\xC3z", "z"},
        {"\xE2\x82\xAC!", "!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UTFDecoding(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace lexon
