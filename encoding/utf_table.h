// The UTF-8 substitution table: each row pairs one byte of the local code page with
// one two-byte UTF-8 sequence. Text for and from servers that speak UTF-8 goes
// through it; it knows nothing else of UTF-8.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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

// UTFDecoding over a stream that arrives in chunks: the pieces that Decode returns,
// followed by what Finish returns, equal UTFDecoding of all chunks joined, however
// the stream was split.
class UTFStreamDecoder {
  public:
    // The decoded chunk. A last byte of 127 or more needs the byte that follows it,
    // so it is held back until the next chunk or Finish.
    std::string Decode(std::string_view chunk);

    // The end of the stream: the byte held back, decoded as the last byte of the
    // stream. The decoder is then ready for a new stream.
    std::string Finish();

    // Drops the byte held back, for a new stream whose start must not pair with the
    // end of the previous one (a new connection).
    void Reset() { pending_.reset(); }

  private:
    std::optional<unsigned char> pending_;
};

}  // namespace lexon
