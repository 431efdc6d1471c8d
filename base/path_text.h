// Paths as the program's text and back. The program's text is UTF-8 where it names a
// file; a std::filesystem::path built from a narrow std::string is read in the C
// library's code page on Windows (byte by byte), and its string() is not UTF-8
// everywhere, so every path a user or a file names crosses here, through
// std::u8string, and shows the user's letters on every system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lexon {

std::filesystem::path PathFromUtf8(std::string_view utf8);

// The path as UTF-8, for a message or a file that names it.
std::string Utf8OfPath(const std::filesystem::path& path);

}  // namespace lexon
