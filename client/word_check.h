// Whether a text from outside the input line (the command line, a selection) can be
// looked up as a word.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexon {

// What makes `word` no word to look up (empty, or holding a control character), or
// nothing when it is one.
std::optional<std::string> WordError(std::string_view word);

}  // namespace lexon
