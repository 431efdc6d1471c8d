// Reads the server's replies to SHOW DB and DEFINE (RFC 2229 sections 3.2 and 3.5)
// from the received byte stream: bytes go in, reply events come out, one complete
// line at a time. What it reads never depends on how the network split the stream;
// it knows nothing of the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/line_stream.h"

namespace lexon {

// Which reply the client awaits.
enum class Awaited : std::uint8_t {
    Plain = 0,         // none: server text is shown as it comes
    DatabaseList = 1,  // after SHOW DB
    Definitions = 3,   // after DEFINE
};

struct ReplyEvent {
    enum class Kind : std::uint8_t {
        CountHeader,       // 110 or 150: `count` is the announced number, blanks around it
        DefinitionHeader,  // a 151 line that starts a definition
        TextLine,          // a line of a definition, a dot line, a line between texts
        DatabaseLine,      // a line of the database list
        Completion,        // the 250 line that ends the reply after its header
        ErrorStatus,       // any other status line that ends the request
        OtherText,         // text that belongs to no awaited reply
    };

    Kind kind = Kind::OtherText;
    std::string_view line;     // as received, line end included
    std::string_view content;  // the line without its line end
    std::string_view count;

    // Whether this is the header of a definition of `word`, exactly as given.
    bool IsHeaderOf(std::string_view word) const;
};

// The reader works like a request parser that may say "not yet": Next gives the next
// event while the bytes hold one, and false once it needs more. An event's views hold
// until the next call on the reader.
class ReplyReader {
  public:
    // A new connection: nothing awaited, nothing held, its greeting not yet seen.
    void Restart();

    // Drops the bytes not yet read, and their memory; what is awaited stays.
    void DropUnread() { lines_.Clear(); }

    // A command has gone out: its reply starts with the next byte that comes. Bytes
    // not yet read are dropped.
    void Await(Awaited what);

    // Received bytes, in order.
    void Append(std::string_view bytes);

    bool Next(ReplyEvent& event);

    // Ends the awaited reply once its last event has been handled; bytes not yet read
    // are then plain text.
    void EndReply();

    Awaited awaited() const { return awaited_; }
    // Whether the awaited reply's header has been read.
    bool HeaderRead() const { return phase_ != Phase::Header; }
    // Whether the server's greeting, a whole line with status 220, has come since the
    // last Restart.
    bool Greeted() const { return greeted_; }

    // Bytes received and not yet read, and the memory that holds them.
    std::size_t Unread() const { return lines_.Unread(); }
    // The lines of the awaited reply so far: those read and the complete ones waiting.
    std::size_t Lines() const { return linesRead_ + lines_.UnreadLines(); }
    std::size_t Capacity() const { return lines_.Capacity(); }

  private:
    // Where the reply stands: before its header, inside a text block (a definition,
    // the database lines), or between text blocks.
    enum class Phase : std::uint8_t { Header, InText, BetweenTexts };

    void ReadHeader(ReplyEvent& event);
    void ReadBody(ReplyEvent& event);
    void WatchForGreeting(std::string_view bytes);

    LineStream lines_;
    Awaited awaited_ = Awaited::Plain;
    Phase phase_ = Phase::Header;
    bool greeted_ = false;
    std::size_t linesRead_ = 0;  // of the awaited reply
    std::string lineStart_;      // the first bytes of the line being received, until greeted
};

}  // namespace lexon
