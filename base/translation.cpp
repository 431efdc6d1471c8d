/*
 * Keeps the one installed translator in a file-level pointer that Tr consults on every call, and
 * expands numbered placeholders in translated sentences.
 */
#include "base/translation.h"

#include <cstddef>

namespace lexon {
namespace {

Translator installed = nullptr;

}  // namespace

void SetTranslator(Translator translator) {
    installed = translator;
}

std::string Tr(const char* context, const char* text) {
    return installed != nullptr ? installed(context, text) : std::string(text);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only one digit follows "%", so "%10" reads as %1 and then "0". For example, Format("%1
        // of %2", {"a"}) gives "a of %2", because %2 has no value and is copied as written.
        const std::size_t number = pattern[i] == '%' && i + 1 < pattern.size() &&
                                           pattern[i + 1] >= '1' && pattern[i + 1] <= '9'
                                       ? static_cast<std::size_t>(pattern[i + 1] - '0')
                                       : 0;
        if (number != 0 && number <= values.size()) {
            result += values.begin()[number - 1];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace lexon
