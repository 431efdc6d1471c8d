// Received bytes cut into complete lines, however the network split them. A line ends
// with LF; a CR before it is part of the line end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lexon {

class LineStream {
  public:
    void Append(std::string_view bytes) { data_.append(bytes); }

    // The next complete line with its line end; false while the next line is not
    // complete yet. The view holds until the next call on the stream.
    bool Next(std::string_view& line);

    // The bytes that no complete line holds yet, taken; the view holds until the next
    // call on the stream.
    std::string_view TakeRest();

    // The bytes not yet taken, left in place, and the first `count` of them taken. A
    // view of Rest holds until the next call on the stream other than Take.
    std::string_view Rest();
    std::string_view Take(std::size_t count);

    bool Empty() const { return pos_ == data_.size(); }
    std::size_t Unread() const { return data_.size() - pos_; }
    std::size_t Capacity() const { return data_.capacity(); }

    // Drops every byte; memory beyond a small reserve goes back.
    void Clear();

  private:
    void Compact();

    std::string data_;
    std::size_t pos_ = 0;      // start of the first line not yet taken
    std::size_t scanned_ = 0;  // bytes known to hold no LF, so a long line is scanned once
};

// The start of a line that arrives in pieces, and whether it has ended: enough to tell
// a status line or a dot line without keeping the line.
class LineHead {
  public:
    // Takes bytes up to and including the line's LF; returns how many it took.
    std::size_t Take(std::string_view bytes);
    // Bytes passed by whole: only the line they leave open matters.
    void Skip(std::string_view bytes);
    // The next byte starts a line.
    void AtLineStart();

    bool Ended() const { return ended_; }
    // The start of the line that has ended, without its line end.
    std::string_view Content() const;

  private:
    static constexpr std::size_t kKept = 5;  // a status code, its blank and one more

    std::string head_;
    std::size_t length_ = 0;  // of the whole line, line end excluded
    bool ended_ = true;
};

// A line without its line end.
std::string_view LineContent(std::string_view line);

// Whether a line is a status line: three digits, then a blank or nothing.
bool IsStatusLine(std::string_view content);

}  // namespace lexon
