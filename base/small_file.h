// Reads a small file that the program keeps for itself, without trusting it to be
// one: a FIFO in its place must not block the start, nor a link to an endless device
// fill the memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace lexon {

// The file's content when it is a regular file of at most `most` bytes; nothing when
// it is missing, unreadable, of another kind, or larger.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t most);

// For a file of lines that may have outgrown what is read of it: the newest whole
// lines of at most `most` bytes in all, the whole file when it is that small. Nothing
// when it is missing, unreadable or of another kind.
std::optional<std::string> ReadNewestLines(const std::filesystem::path& path, std::size_t most);

// What the platform does for both (small_file_posix.cpp, small_file_windows.cpp): the
// whole regular file when it holds at most `most` bytes; a larger one only when
// `newest`, as its last `most` bytes and the one before them.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t most,
                                           bool newest);

}  // namespace lexon
