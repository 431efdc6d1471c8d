// The UTF-8 substitution table: each row pairs one byte of the local code page with
// one two-byte UTF-8 sequence; it knows nothing else of UTF-8. It describes the local
// code page, and gives the database lines of a server that speaks UTF-8 the form the
// settings files hold.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lexon {

struct UTFRow {
    unsigned char Local;
    unsigned char Lead;
    unsigned char Trail;

    friend bool operator==(const UTFRow&, const UTFRow&) = default;
};

// The loaded table, in the order of the lines of utf8.ini; empty until the first
// successful load. Searched from its first row: the first matching row wins.
const std::vector<UTFRow>& UTFTable();

// The rows that the contents of a utf8.ini give, at least one. Each line is: byte 1
// the local byte, byte 2 ignored, bytes 3 and 4 the UTF-8 pair, whatever follows up
// to the line end ignored. A line ends after a CR and one LF directly after it; a
// byte 0x1A or the end of the data ends the file. A byte read past the end is 0x1A.
std::vector<UTFRow> ParseUTFRows(std::string_view data);

// Replaces the whole table.
void SetUTFTable(std::vector<UTFRow> rows);

// Counts the replacements of the table, so that what is derived from it can be kept
// until the table changes.
std::uint64_t UTFTableGeneration();

// Loads `folder`/utf8.ini into the table. When the file cannot be read, raises
// InOutError ("File not found" for a missing file) and keeps the previous table.
void File2UTFTable(const std::filesystem::path& folder);

// Local text to UTF-8: a byte below 127 passes unchanged, any other becomes the
// pair of the first row that has it as Local, or is dropped when no row has it.
std::string UTFEncoding(std::string_view text);

// UTF-8 to local text: a byte below 127 passes unchanged; any other, together with
// the byte after it (0 after the last byte), becomes the Local of the first row with
// that Lead and Trail, or is dropped when no row matches. The byte that served as
// Trail is examined again on its own.
std::string UTFDecoding(std::string_view text);

}  // namespace lexon
