/*
 * Lays one of three non-regular things at a given path on POSIX: a FIFO only its owner may read
 * and write, a symbolic link to /dev/zero, or an empty folder.
 */
#include <sys/stat.h>

#include "support/special_files.h"

namespace lexon::test {

std::vector<SpecialFile> SpecialFiles() {
    return {
        {"a FIFO", [](const std::filesystem::path& at) { ::mkfifo(at.c_str(), 0600); }},
        {"a link to /dev/zero",
         [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }},
        {"a folder",
         [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
    };
}

}  // namespace lexon::test
