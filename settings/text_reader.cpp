/*
 * The constructor cuts the data at its first 1A byte. ReadLine then moves pos_ forward one line at
 * a time until AtEnd.
 */
#include "settings/text_reader.h"

#include <utility>

namespace lexon {

TextReader::TextReader(std::string data) : data_(std::move(data)) {
    std::size_t eof = data_.find('\x1A');
    if (eof != std::string::npos)
        data_.resize(eof);
}

std::string TextReader::ReadLine() {
    if (AtEnd())
        return {};
    std::size_t cr = data_.find('\r', pos_);
    if (cr == std::string::npos) {
        std::string line = data_.substr(pos_);
        pos_ = data_.size();
        return line;
    }
    std::string line = data_.substr(pos_, cr - pos_);
    pos_ = cr + 1;
    // For example, with "a\r\nb" the first call returns "a" and pos_ goes from 2 to 3.
    if (pos_ < data_.size() && data_[pos_] == '\n')
        ++pos_;
    return line;
}

}  // namespace lexon
