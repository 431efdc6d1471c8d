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
    return true;
}

std::string_view LineStream::TakeRest() {
    Compact();
    const std::string_view rest = std::string_view(data_).substr(pos_);
    pos_ = data_.size();
    scanned_ = pos_;
    return rest;
}

std::string_view LineStream::Rest() {
    Compact();
    return std::string_view(data_).substr(pos_);
}

std::string_view LineStream::Take(std::size_t count) {
    const std::string_view taken = std::string_view(data_).substr(pos_, count);
    pos_ += taken.size();
    scanned_ = std::max(scanned_, pos_);
    return taken;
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
}

std::size_t LineHead::Take(std::string_view bytes) {
    if (ended_) {
        head_.clear();
        length_ = 0;
        ended_ = false;
    }
    const std::size_t end = bytes.find('\n');
    const std::size_t length = end == std::string_view::npos ? bytes.size() : end;
    head_.append(bytes.substr(0, std::min(length, kKept - std::min(kKept, head_.size()))));
    length_ += length;
    ended_ = end != std::string_view::npos;
    return ended_ ? end + 1 : length;
}

void LineHead::Skip(std::string_view bytes) {
    const std::size_t last = bytes.rfind('\n');
    if (last != std::string_view::npos) {
        AtLineStart();
        bytes.remove_prefix(last + 1);
    }
    if (!bytes.empty())
        Take(bytes);
}

void LineHead::AtLineStart() {
    head_.clear();
    length_ = 0;
    ended_ = true;
}

std::string_view LineHead::Content() const {
    std::string_view content = head_;
    if (length_ == head_.size() && content.ends_with('\r'))
        content.remove_suffix(1);
    return content;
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
