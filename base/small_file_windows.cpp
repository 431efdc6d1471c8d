#include <windows.h>

#include <algorithm>

#include "base/handle_windows.h"
#include "base/small_file.h"

namespace lexon {
namespace {

// Reads from the handle's place, `expected` bytes or a few more: at most `most`.
// Room for one byte more tells whether the file grew while it was read, which gives
// nothing; the room grows up to one byte past the limit.
std::optional<std::string> ReadUpTo(HANDLE file, std::size_t expected, std::size_t most) {
    std::string data(expected + 1, '\0');
    std::size_t got = 0;
    while (!(got == data.size() && data.size() > most)) {
        if (got == data.size())
            data.resize(std::min(2 * data.size(), most + 1));
        DWORD n = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(data.size() - got, 1 << 20));
        if (!::ReadFile(file, data.data() + got, want, &n, nullptr))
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

}  // namespace

// A named pipe or a device in the file's place is refused by its type before any read;
// the kind and size are checked on what was opened, so nothing can be swapped in
// between.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t most,
                                           bool newest) {
    const Handle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    LARGE_INTEGER size{};
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        !::GetFileSizeEx(file.get(), &size) || size.QuadPart < 0)
        return std::nullopt;
    const auto bytes = static_cast<unsigned long long>(size.QuadPart);
    if (bytes <= most)
        return ReadUpTo(file.get(), static_cast<std::size_t>(bytes), most);
    LARGE_INTEGER from{};
    from.QuadPart = static_cast<LONGLONG>(bytes - most - 1);
    if (!newest || !::SetFilePointerEx(file.get(), from, nullptr, FILE_BEGIN))
        return std::nullopt;
    return ReadUpTo(file.get(), most + 1, most + 1);
}

}  // namespace lexon
