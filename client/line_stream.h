// Received bytes cut into complete lines, however the network split them. A line ends
// with LF; a CR before it is part of the line end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lexon {

class LineStream {
  public:
    void Append(std::string_view bytes);

    // The next complete line with its line end; false while the next line is not
    // complete yet. The view holds until the next call on the stream.
    bool Next(std::string_view& line);

    // The bytes that no complete line holds yet, taken; the view holds until the next
    // call on the stream.
    std::string_view TakeRest();

    bool Empty() const { return pos_ == data_.size(); }
    std::size_t Unread() const { return data_.size() - pos_; }
    // The complete lines among the bytes not yet taken.
    std::size_t UnreadLines() const { return unreadLines_; }
    std::size_t Capacity() const { return data_.capacity(); }

    // Drops every byte; memory beyond a small reserve goes back.
    void Clear();

  private:
    void Compact();

    std::string data_;
    std::size_t pos_ = 0;      // start of the first line not yet taken
    std::size_t scanned_ = 0;  // bytes known to hold no LF, so a long line is scanned once
    std::size_t unreadLines_ = 0;
};

// A line without its line end.
std::string_view LineContent(std::string_view line);

// Whether a line is a status line: three digits, then a blank or nothing.
bool IsStatusLine(std::string_view content);

}  // namespace lexon
