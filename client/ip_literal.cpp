#include "client/ip_literal.h"

#include <algorithm>
#include <cctype>

namespace lexon {
namespace {

// The cast to unsigned char keeps bytes above 127 from reaching the <cctype> tests as negative
// values.
bool AllOf(std::string_view text, int (*test)(int)) {
    return std::all_of(text.begin(), text.end(),
                       [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

// Groups of 1 to 4 hex digits, each 2 bytes, separated by single colons; the last may
// be a dotted IPv4 address where `ipv4Tail` allows it. An empty text has no groups.
std::optional<std::string> Groups(std::string_view text, bool ipv4Tail) {
    std::string bytes;
    while (!text.empty()) {
        const std::size_t colon = text.find(':');
        const std::string_view group = text.substr(0, colon);
        // Only the group with no colon after it may be dotted, and the text ends there.
        if (colon == std::string_view::npos && ipv4Tail && group.find('.') != group.npos) {
            const std::optional<std::string> ipv4 = Ipv4Bytes(group);
            return ipv4 ? std::optional<std::string>(bytes + *ipv4) : std::nullopt;
        }
        if (group.empty() || group.size() > 4 || !AllOf(group, std::isxdigit))
            return std::nullopt;
        // With at most 4 hex digits the value fits 16 bits, so "1f" gives the bytes 0x00 and 0x1F.
        const unsigned long value = std::stoul(std::string(group), nullptr, 16);
        bytes += static_cast<char>(value >> 8);
        bytes += static_cast<char>(value & 0xFF);
        if (colon == std::string_view::npos)
            break;
        text.remove_prefix(colon + 1);
        // A trailing colon, as in "1:", would leave an empty group.
        if (text.empty())
            return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::string> Ipv4Bytes(std::string_view text) {
    std::string bytes;
    for (int part = 0; part < 4; ++part) {
        const std::size_t dot = text.find('.');
        // Parts 0 to 2 need a dot after them and part 3 none, so "1.2.3" and "1.2.3.4.5" both
        // fail.
        if ((part < 3) == (dot == std::string_view::npos))
            return std::nullopt;
        const std::string_view number = text.substr(0, dot);
        if (number.empty() || number.size() > 3 || !AllOf(number, std::isdigit) ||
            (number.size() > 1 && number.front() == '0'))
            return std::nullopt;
        const int value = std::stoi(std::string(number));
        if (value > 255)
            return std::nullopt;
        bytes += static_cast<char>(value);
        text.remove_prefix(part < 3 ? dot + 1 : text.size());
    }
    return bytes;
}

std::optional<std::string> Ipv6Bytes(std::string_view text) {
    constexpr std::size_t kSize = 16;
    const std::size_t gap = text.find("::");
    if (gap == std::string_view::npos) {
        std::optional<std::string> bytes = Groups(text, true);
        return bytes && bytes->size() == kSize ? bytes : std::nullopt;
    }
    // "::" stands for one or more groups of zeros, and only once.
    if (text.find("::", gap + 1) != std::string_view::npos)
        return std::nullopt;
    const std::optional<std::string> head = Groups(text.substr(0, gap), false);
    const std::optional<std::string> tail = Groups(text.substr(gap + 2), true);
    // Leaving room for at least 2 zero bytes makes "::" stand for one zero group or more.
    if (!head || !tail || head->size() + tail->size() > kSize - 2)
        return std::nullopt;
    return *head + std::string(kSize - head->size() - tail->size(), '\0') + *tail;
}

}  // namespace lexon
