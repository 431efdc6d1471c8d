#include "client/line_stream.h"

#include <algorithm>

namespace lexon {

// Drops what was taken once it outweighs what is left, so appends stay amortised.
// Runs before a line is looked for, never while a view of a taken line is in use.
void LineStream::Compact() {
    if (pos_ == data_.size()) {
        Clear();
    } else if (pos_ >= 4096 && pos_ * 2 >= data_.size()) {
        data_.erase(0, pos_);
        scanned_ -= std::min(scanned_, pos_);
        pos_ = 0;
    }
}

void LineStream::Append(std::string_view bytes) {
    data_.append(bytes);
    unreadLines_ += static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

bool LineStream::Next(std::string_view& line) {
    Compact();
    const std::size_t end = data_.find('\n', std::max(pos_, scanned_));
    if (end == std::string::npos) {
        scanned_ = data_.size();
        return false;
    }
    line = std::string_view(data_).substr(pos_, end + 1 - pos_);
    pos_ = end + 1;
    scanned_ = pos_;
    --unreadLines_;
    return true;
}

std::string_view LineStream::TakeRest() {
    Compact();
    const std::string_view rest = std::string_view(data_).substr(pos_);
    pos_ = data_.size();
    scanned_ = pos_;
    unreadLines_ = 0;
    return rest;
}

// Gives the memory back: a reply's lines may have needed much of it. What the lines
// of an ordinary reply need is kept.
void LineStream::Clear() {
    constexpr std::size_t kKept = 64 * 1024;
    if (data_.capacity() > kKept)
        std::string().swap(data_);
    else
        data_.clear();
    pos_ = 0;
    scanned_ = 0;
    unreadLines_ = 0;
}

std::string_view LineContent(std::string_view line) {
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

bool IsStatusLine(std::string_view content) {
    if (content.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i)
        if (content[i] < '0' || content[i] > '9')
            return false;
    return content.size() == 3 || content[3] == ' ';
}

}  // namespace lexon
