#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/last_error.h"
#include "base/path_text.h"
#include "base/translation.h"
#include "settings/files.h"
#include "settings/files_system.h"

namespace lexon {
namespace {

// INVALID_FILE_ATTRIBUTES when nothing is there. A reparse point's own attributes, not
// those of what it points to.
DWORD Attributes(const std::filesystem::path& path) {
    return ::GetFileAttributesW(path.c_str());
}

bool IsReparsePoint(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A symbolic link or junction is removed itself, never what it points to: one to a
// folder is a folder entry, removed as an empty folder is. A file that is read-only,
// hidden or system is made a plain one first: DeleteFile refuses a read-only file,
// which POSIX systems remove like any other.
bool RemoveEntry(const std::filesystem::path& path, DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return ::RemoveDirectoryW(path.c_str()) != 0;
    if (!IsReparsePoint(attributes) && attributes != FILE_ATTRIBUTE_ARCHIVE)
        ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_ARCHIVE);
    return ::DeleteFileW(path.c_str()) != 0;
}

// Windows' file names ignore case: a file that an entry names in another case is that
// entry's own (a pending file moved over it may keep the old name's case).
bool Kept(const std::filesystem::path& name, const std::set<std::string>& keep) {
    return std::any_of(keep.begin(), keep.end(), [&name](const std::string& kept) {
        return ::CompareStringOrdinal(name.c_str(), -1, std::filesystem::path(kept).c_str(), -1,
                                      TRUE) == CSTR_EQUAL;
    });
}

void ClearFolder(const std::filesystem::path& folder, Notifier& notifier,
                 const std::set<std::string>& keep) {
    std::vector<std::pair<std::filesystem::path, DWORD>> entries;
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW((folder / L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            entries.emplace_back(folder / name, found.dwFileAttributes);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    for (const auto& [path, attributes] : entries) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && !IsReparsePoint(attributes)) {
            ClearFolder(path, notifier, {});
            continue;
        }
        if (Kept(path.filename(), keep))
            continue;
        if (!RemoveEntry(path, attributes))
            notifier.Notice(Format(Tr("Settings", "Could NOT delete %1"), {Utf8OfPath(path)}));
    }
}

}  // namespace

bool ClearDir(const std::filesystem::path& folder, Notifier& notifier,
              const std::set<std::string>& keep) {
    const DWORD attributes = Attributes(folder);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
        !IsReparsePoint(attributes))
        ClearFolder(folder, notifier, keep);
    return true;
}

// The file name as the save makes it (see ServerFile), in upper case as the file
// system compares names.
std::filesystem::path::string_type ServerFileKey(const std::string& address) {
    const std::wstring name = std::filesystem::path(address).native();
    if (name.empty())
        return name;
    std::wstring key(name.size(), L'\0');
    const int length = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, name.c_str(),
                                       static_cast<int>(name.size()), key.data(),
                                       static_cast<int>(key.size()), nullptr, nullptr, 0);
    key.resize(static_cast<std::size_t>(length));
    return key;
}

// Windows has no cheap "may I create here" question; a folder that refuses the new
// files makes their creation fail with "File access denied".
void CheckFolderWritable(const std::filesystem::path& folder) {
    const DWORD attributes = Attributes(folder);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        ThrowNamedInOutError(LastErrorAsErrno(), folder);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        throw InOutError(Format(Tr("Errors", "Invalid filename: %1"), {Utf8OfPath(folder)}));
}

void CheckServersFolder(const std::filesystem::path& folder, bool needed) {
    const DWORD attributes = Attributes(folder);
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists
            ? IsReparsePoint(attributes) || (needed && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            : needed)
        throw InOutError(Format(Tr("Errors", "Invalid filename: %1"), {Utf8OfPath(folder)}));
    if (needed)
        CheckFolderWritable(folder);
}

mode_t CheckMainFileWritable(const std::filesystem::path& path) {
    const DWORD attributes = Attributes(path);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
        throw InOutError(Tr("Errors", "File access denied"));
    return 0;
}

void KeepFileMode(const std::filesystem::path&, mode_t) {}

void RemoveQuietly(const std::vector<std::filesystem::path>& paths) {
    for (const auto& path : paths)
        if (!path.empty())
            ::DeleteFileW(path.c_str());
}

}  // namespace lexon
