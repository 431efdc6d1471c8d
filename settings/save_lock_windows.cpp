/*
 * Implements the lock-file functions for Windows. The handle travels as an intptr_t, and AsHandle
 * turns it back into a HANDLE. OpenLockFile opens or creates the lock file and refuses a link or a
 * folder. TryLockFile takes an exclusive lock over the whole file without waiting, and CloseHandle
 * releases it. The leftover sweep searches for "*.new" names in the folder and in "servers", skips
 * any folder that is a reparse point, and lets IsSaveLeftover make the final choice.
 */
#include <windows.h>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/last_error.h"
#include "base/path_text.h"
#include "base/translation.h"
#include "settings/lock_file.h"

namespace lexon {
namespace {

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Missing paths, files and reparse points all fail here, so the sweep never follows a link into
// another folder.
bool IsPlainFolder(const std::filesystem::path& folder) {
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

void RemoveLeftoversIn(const std::filesystem::path& folder) {
    if (!IsPlainFolder(folder))
        return;
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW((folder / L"*.new").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::filesystem::path path = folder / found.cFileName;
        // Directories that match the pattern are skipped; only a file that IsSaveLeftover accepts
        // is deleted.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            IsSaveLeftover(Utf8OfPath(path.filename())))
            ::DeleteFileW(path.c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

}  // namespace

// FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, which is then refused: the lock
// must be the folder's own file.
std::intptr_t OpenLockFile(const std::filesystem::path& path) {
    // The wide share modes let every copy open the same file, so only LockFileEx decides whose
    // turn it is; OPEN_ALWAYS creates the file on first use.
    HANDLE file =
        ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        ThrowNamedInOutError(LastErrorAsErrno(), path);
    // The check runs on the opened object itself, so a link or folder that was opened is closed
    // before the error is thrown.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
        ::CloseHandle(file);
        throw InOutError(Format(Tr("Errors", "Invalid filename: %1"), {Utf8OfPath(path)}));
    }
    return reinterpret_cast<std::intptr_t>(file);
}

bool TryLockFile(std::intptr_t handle, const std::filesystem::path& path) {
    OVERLAPPED whole{};
    // An offset of zero with a length of MAXDWORD/MAXDWORD covers the whole file, and
    // LOCKFILE_FAIL_IMMEDIATELY returns instead of waiting.
    if (::LockFileEx(AsHandle(handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                     MAXDWORD, MAXDWORD, &whole))
        return true;
    // Both of these codes are read as "held by another copy"; any other code is an error.
    if (::GetLastError() == ERROR_LOCK_VIOLATION || ::GetLastError() == ERROR_IO_PENDING)
        return false;
    ThrowNamedInOutError(LastErrorAsErrno(), path);
}

void CloseLockFile(std::intptr_t handle) {
    ::CloseHandle(AsHandle(handle));
}

void RemoveSettingsLeftovers(const std::filesystem::path& folder) {
    RemoveLeftoversIn(folder);
    RemoveLeftoversIn(folder / "servers");
}

}  // namespace lexon
