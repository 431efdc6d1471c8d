#include "client/word_check.h"

#include <algorithm>

#include "base/translation.h"

namespace lexon {

// A word goes into one protocol line: a line break would end it and start another
// command.
std::optional<std::string> WordError(std::string_view word) {
    if (word.find_first_not_of(" \t") == std::string_view::npos)
        return Tr("CommandLine", "the word is empty");
    if (std::any_of(word.begin(), word.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return (u < 0x20 && c != '\t') || u == 0x7F;
        }))
        return Tr("CommandLine", "the word holds a line break or another control character");
    return std::nullopt;
}

}  // namespace lexon
