#include "support/special_files.h"

namespace lexon::test {

// Windows has no FIFO in the file system, and a link to a device needs rights a user
// lacks; a folder in the file's place is what remains.
std::vector<SpecialFile> SpecialFiles() {
    return {
        {"a folder",
         [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
    };
}

}  // namespace lexon::test
