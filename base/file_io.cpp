#include "base/file_io.h"

#include <atomic>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

namespace lexon {

// The process id and a counter tell apart the saves that run; a random part keeps a
// new process clear of what a killed one with the same id left behind.
std::filesystem::path PendingName(const std::filesystem::path& target) {
    static std::atomic<unsigned long> counter{0};
    char random[9];
    std::snprintf(random, sizeof random, "%08x", static_cast<unsigned>(std::random_device{}()));
    // Appended piece by piece: GCC 12 at -O3 takes "." + std::string for an
    // overlapping copy and fails the build.
    std::string suffix(1, '.');
    suffix += std::to_string(CurrentProcessId());
    suffix += '-';
    suffix += std::to_string(++counter);
    suffix += '-';
    suffix += random;
    suffix += ".new";
    std::filesystem::path name = target;
    name += suffix;
    return name;
}

namespace {

// Takes a run of at least one character that `wanted` accepts from the back of `text`,
// then `separator`.
template <typename Wanted>
bool TakeBack(std::string_view& text, Wanted wanted, std::size_t exactly, char separator) {
    std::size_t n = 0;
    while (n < text.size() && wanted(text[text.size() - 1 - n]))
        ++n;
    if (n == 0 || (exactly != 0 && n != exactly) || n == text.size() ||
        text[text.size() - 1 - n] != separator)
        return false;
    text.remove_suffix(n + 1);
    return true;
}

}  // namespace

std::optional<std::string_view> PendingTarget(std::string_view fileName) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto hex = [&](char c) { return digit(c) || (c >= 'a' && c <= 'f'); };
    if (!fileName.ends_with(".new"))
        return std::nullopt;
    fileName.remove_suffix(4);
    if (TakeBack(fileName, hex, 8, '-') && TakeBack(fileName, digit, 0, '-') &&
        TakeBack(fileName, digit, 0, '.'))
        return fileName;
    return std::nullopt;
}

bool IsPendingName(std::string_view fileName, std::string_view suffix) {
    const std::optional<std::string_view> target = PendingTarget(fileName);
    return target && target->size() > suffix.size() && target->ends_with(suffix);
}

}  // namespace lexon
