// What a transcript line is, for showing it: a status line, a definition's header, a
// dot line, a problem the client reports, or text; and the cross-references that
// WordNet, FOLDOC and the Jargon File write in braces. Works on the pane's UTF-16
// text, a line at a time and in order, as lines are completed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexon {

enum class LineKind : std::uint8_t {
    Text,    // a definition's text, the client's notes and echoes
    Status,  // a status line of the server (RFC 2229 section 2.4)
    Dot,     // the line that ends a text block
    Header,  // a "151" line: a definition of the word follows
    Error,   // a line of the client that begins with "!"
};

// A status line opens a text block when its code says that text follows (RFC 2229
// sections 3.2 to 3.10): the block's lines are text until its dot line, whatever
// they begin with.
class LineKinds {
  public:
    // The kind of the next complete line.
    LineKind Next(std::u16string_view line);
    // The kind of a line still being received; the next complete line is not affected.
    LineKind Peek(std::u16string_view line) const;
    void Reset() { inText_ = false; }

  private:
    bool inText_ = false;
};

struct CrossReference {
    // Whether the reference began on the line before the one that closed it.
    bool fromLineBefore = false;
    // Where its text begins (after the opening brace), in the line it begins on.
    std::size_t begin = 0;
    // Where its text ends (at the closing brace), in the line that closed it.
    std::size_t end = 0;
    // What it refers to: each run of blanks and a line end in it taken as one blank.
    std::u16string word;
};

// Finds "{word}" in text lines given in order. A reference may continue over one
// line end. An opening brace inside an open reference starts it afresh, so the
// innermost of nested braces is the reference; empty braces, braces whose text begins
// or ends with a blank (code, as in the Jargon File) and a brace that is not closed by
// the end of the next line are no reference.
class CrossReferenceScanner {
  public:
    std::vector<CrossReference> Next(std::u16string_view line);
    // A line that holds no references lies between: nothing open continues over it.
    void Reset() { open_ = false; }

  private:
    bool open_ = false;
    bool fromLineBefore_ = false;
    std::size_t begin_ = 0;
    std::u16string text_;
};

}  // namespace lexon
