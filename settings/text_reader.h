// Line reading of a settings file, by the rules of the format: a line runs up to the
// next CR, an LF directly after that CR belongs to the line end (any other LF is
// text), and the byte 1A ends the readable data.
#pragma once

#include <cstddef>
#include <string>

namespace lexon {

class TextReader {
  public:
    explicit TextReader(std::string data);

    // The next line; the empty text once the readable data has ended.
    std::string ReadLine();
    bool AtEnd() const { return pos_ >= data_.size(); }

  private:
    std::string data_;
    std::size_t pos_ = 0;
};

}  // namespace lexon
