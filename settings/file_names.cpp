/*
 * Decides whether a string can name a file. Both rule sets refuse '/' and NUL. Windows rules also
 * refuse control and reserved characters, an empty name, a trailing dot or space, and device names
 * with any extension.
 */
#include "settings/file_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace lexon {
namespace {

bool RefusedByWindows(const std::string& name) {
    constexpr std::string_view kReserved = "<>:\"/\\|?*";
    const bool badCharacter = std::any_of(name.begin(), name.end(), [&](char c) {
        return static_cast<unsigned char>(c) < 0x20 || kReserved.find(c) != std::string_view::npos;
    });
    if (badCharacter || name.empty() || name.back() == '.' || name.back() == ' ')
        return true;
    // A device name stays the device with any extension: "nul.txt" is NUL.
    std::string stem = name.substr(0, name.find('.'));
    // Upper-casing the stem lets "Nul.txt" match NUL.
    std::transform(stem.begin(), stem.end(), stem.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end())
        return true;
    // Only COM1 to COM9 and LPT1 to LPT9 are refused; "COM0" and "COM10" pass.
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

bool CanNameFile(const std::string& name, FileNameRules rules) {
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    return rules == FileNameRules::Posix || !RefusedByWindows(name);
}

}  // namespace lexon
