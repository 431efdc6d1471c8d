#include <windows.h>

#include <algorithm>

#include "base/handle_windows.h"
#include "base/small_file.h"

namespace lexon {

// A named pipe or a device in the file's place is refused by its type before any read;
// the kind and size are checked on what was opened, so nothing can be swapped in
// between.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t most) {
    const Handle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    LARGE_INTEGER size{};
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        !::GetFileSizeEx(file.get(), &size) || size.QuadPart < 0 ||
        static_cast<unsigned long long>(size.QuadPart) > most)
        return std::nullopt;
    // Room for what the file holds and one byte more, which tells whether it grew
    // while it was read; the room grows up to one byte past the limit.
    std::string data(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
    std::size_t got = 0;
    while (!(got == data.size() && data.size() > most)) {
        if (got == data.size())
            data.resize(std::min(2 * data.size(), most + 1));
        DWORD n = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(data.size() - got, 1 << 20));
        if (!::ReadFile(file.get(), data.data() + got, want, &n, nullptr))
            return std::nullopt;
        if (n == 0)
            break;
        got += n;
    }
    if (got > most)
        return std::nullopt;
    data.resize(got);
    return data;
}

}  // namespace lexon
