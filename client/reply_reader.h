// Reads the server's replies to SHOW DB and DEFINE (RFC 2229 sections 3.2 and 3.5)
// from the received byte stream: bytes go in, reply events come out, one complete
// line at a time. What it reads never depends on how the network split the stream;
// it knows nothing of the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "client/line_stream.h"

namespace lexon {

// Which reply the client awaits.
enum class Awaited : std::uint8_t {
    Plain = 0,         // none, or one that is shown as it comes (SHOW INFO, a raw line)
    DatabaseList = 1,  // after SHOW DB
    Definitions = 3,   // after DEFINE
    Matches = 4,       // after the MATCH that follows a look-up that found nothing
    Completions = 5,   // after the MATCH prefix that completes the text being typed
    Strategies = 6,    // after the SHOW STRAT that asks for the server's strategies
    FoundWords = 7,    // after the MATCH of words found by a strategy the user chose
};

// One command's reply in the queue of awaited replies.
struct AwaitedReply {
    Awaited kind = Awaited::Plain;
    std::string word;  // a look-up's word as typed, whose definition headers are marked
    // For a look-up: what to send for similar words if it finds nothing; for words
    // found by a strategy, the strategy.
    std::string match;
};

// Whether the server has greeted on this connection.
enum class Greeting : std::uint8_t {
    Pending,  // no status line yet
    Given,    // the first status line was 220
    Refused,  // the first status line was another, such as "421 busy"
};

struct ReplyEvent {
    enum class Kind : std::uint8_t {
        CountHeader,       // 110 or 150: `count` is the announced number, blanks around it
        DefinitionHeader,  // a 151 line that starts a definition
        TextLine,          // a line of a definition, a dot line, a line between texts
        DatabaseLine,      // a line of the database list
        MatchLine,         // a line of a match or strategy list: a name, then a word or text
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
//
// A server answers the commands of a connection in the order they were sent (RFC
// 2229 section 2.1), so the replies awaited form a queue: one entry a command, each
// reply read by its own kind's rules once the replies before it have ended. With
// nothing awaited, bytes are plain text as they come.
class ReplyReader {
  public:
    // A new connection: nothing awaited, nothing held, its greeting not yet seen.
    void Restart();
    // The same, but the replies awaited stay: those of the commands given while the
    // connection was being made, which go out on it.
    void NewConnection();

    // Drops the bytes not yet read, and their memory; what is awaited stays.
    void DropUnread() { lines_.Clear(); }

    // A command has gone out, or waits to go out: its reply is awaited after the
    // replies of the commands before it. A plain reply is shown as it comes; its end
    // is found by the protocol's rules, so the reply behind it gets its own reading.
    void Await(Awaited what, std::string word = {}, std::string match = {});

    // No reply is awaited any more; the bytes not yet read stay, as plain text.
    void Forget();

    // Received bytes, in order.
    void Append(std::string_view bytes);

    bool Next(ReplyEvent& event);

    // Ends the awaited reply at the head of the queue once its last event has been
    // handled; the bytes after it belong to the next reply awaited, or are plain text.
    void EndReply();

    // The reply awaited now: the head of the queue, Plain when the queue is empty.
    Awaited awaited() const { return queue_.empty() ? Awaited::Plain : queue_.front().kind; }
    // The word of the look-up whose reply is awaited now, and what to send for
    // similar words if it finds nothing.
    const std::string& word() const;
    const std::string& match() const;
    // How many replies are awaited.
    std::size_t AwaitedCount() const { return queue_.size(); }
    // Whether the awaited reply's header has been read.
    bool HeaderRead() const { return phase_ != Phase::Header; }
    // Whether the server's greeting, a whole line with status 220, has come since the
    // last Restart; other lines before it are the server's too.
    Greeting greeting() const { return greeting_; }
    bool Greeted() const { return greeting_ == Greeting::Given; }

    // Bytes received and not yet read, and the memory that holds them.
    std::size_t Unread() const { return lines_.Unread(); }
    // The lines of the awaited reply so far: those read and the complete ones waiting.
    std::size_t Lines() const { return linesRead_ + lines_.UnreadLines(); }
    std::size_t Capacity() const { return lines_.Capacity(); }

  private:
    // Where the reply stands: before its header, inside a text block (a definition,
    // the database lines), or between text blocks.
    enum class Phase : std::uint8_t { Header, InText, BetweenTexts };

    // Whether the awaited reply is a list of matches (RFC 2229 section 3.3).
    bool MatchList() const;
    bool NextPlain(ReplyEvent& event);
    std::size_t PlainReplyEnd(std::string_view bytes);
    void ReadHeader(ReplyEvent& event);
    void ReadBody(ReplyEvent& event);
    void WatchForGreeting(std::string_view bytes);

    LineStream lines_;
    std::deque<AwaitedReply> queue_;
    Phase phase_ = Phase::Header;
    Greeting greeting_ = Greeting::Pending;
    LineHead greetingLine_;      // the line being received, until the greeting
    LineHead plainLine_;         // the line being shown, while a plain reply is awaited
    std::size_t linesRead_ = 0;  // of the awaited reply at the head of the queue
};

}  // namespace lexon
