#include <windows.h>
// <windows.h> names its own ReplaceFile function by a macro.
#undef ReplaceFile

#include <algorithm>
#include <string>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/handle_windows.h"
#include "base/last_error.h"

namespace lexon {
std::string ReadWholeFile(const std::filesystem::path& path) {
    Handle file(::CreateFileW(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        ThrowInOutError(LastErrorAsErrno(), path);
    std::string data;
    char buffer[65536];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr))
            ThrowInOutError(LastErrorAsErrno(), path);
        if (n == 0)
            break;
        data.append(buffer, n);
    }
    return data;
}

// CREATE_NEW fails on any entry of that name, a symbolic link or junction included, so
// nothing is followed. Windows has no mode bits; the file takes its folder's access
// rules.
void WriteFileDurably(const std::filesystem::path& path, std::string_view data, mode_t) {
    Handle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        ThrowInOutError(LastErrorAsErrno(), path);
    while (!data.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1u << 30));
        DWORD n = 0;
        if (!::WriteFile(file.get(), data.data(), chunk, &n, nullptr))
            ThrowInOutError(LastErrorAsErrno(), path);
        data.remove_prefix(n);
    }
    if (!::FlushFileBuffers(file.get()))
        ThrowInOutError(LastErrorAsErrno(), path);
}

unsigned long CurrentProcessId() {
    return ::GetCurrentProcessId();
}

void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!::MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        ThrowInOutError(LastErrorAsErrno(), to);
}

void SyncFolder(const std::filesystem::path&) {}

}  // namespace lexon
