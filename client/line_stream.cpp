#include "client/line_stream.h"

#include <algorithm>

namespace lexon {

bool LineStream::Next(std::string& line) {
    std::size_t end = data_.find('\n', std::max(pos_, scanned_));
    if (end == std::string::npos) {
        scanned_ = data_.size();
        return false;
    }
    line.assign(data_, pos_, end + 1 - pos_);
    pos_ = end + 1;
    scanned_ = pos_;
    // Drop what was taken once it outweighs what is left, so appends stay amortised.
    if (pos_ >= 4096 && pos_ * 2 >= data_.size()) {
        data_.erase(0, pos_);
        scanned_ -= pos_;
        pos_ = 0;
    }
    return true;
}

std::string LineStream::TakeRest() {
    std::string rest = data_.substr(pos_);
    Clear();
    return rest;
}

// Gives the memory back: a reply's lines may have needed much of it.
void LineStream::Clear() {
    std::string().swap(data_);
    pos_ = 0;
    scanned_ = 0;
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
