#include "base/small_file.h"

#include <algorithm>

namespace lexon {

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t most) {
    return ReadRegularFile(path, most, false);
}

std::optional<std::string> ReadNewestLines(const std::filesystem::path& path, std::size_t most) {
    std::optional<std::string> data = ReadRegularFile(path, most, true);
    // Past the limit, the first line read is cut, unless the byte before the limit
    // ends the line before it.
    if (data && data->size() > most)
        data->erase(0, std::min(data->find('\n'), data->size() - 1) + 1);
    return data;
}

}  // namespace lexon
