// What can stand where the program expects a small regular file of its own, and
// must not hold up a start: each maker lays one such thing at the path it is given.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace lexon::test {

struct SpecialFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> lay;
};

std::vector<SpecialFile> SpecialFiles();

}  // namespace lexon::test
