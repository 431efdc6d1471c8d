/*
 * Carries out on POSIX systems the file system steps of a settings save: the checks made under the
 * save lock before writing, giving the new main file the old one's mode, removing pending files
 * after a failure, and emptying the servers folder afterwards. Folders are opened by descriptor
 * without following links, and each subfolder through its parent's descriptor. Server file keys
 * are the addresses unchanged, compared byte for byte.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/path_text.h"
#include "base/translation.h"
#include "settings/files.h"
#include "settings/files_system.h"

namespace lexon {
namespace {

// Empties the open folder `dirFd` (shown to the user as `shown`), then closes it.
void ClearOpenDir(int dirFd, const std::filesystem::path& shown, Notifier& notifier,
                  const std::set<std::string>& keep) {
    // fdopendir takes over dirFd, so closedir below closes it; only when it fails must the
    // descriptor be closed by hand.
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return;
    }
    std::vector<std::string> names;
    // All names are gathered before any is removed, so that the removals do not disturb the
    // readdir walk.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    for (const std::string& name : names) {
        struct stat st {};
        // With AT_SYMLINK_NOFOLLOW a link to a folder is not S_ISDIR, so it is unlinked as a file
        // rather than entered.
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
            // Opened without following a link that may have taken its place meanwhile.
            const int sub =
                ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0)
                ClearOpenDir(sub, shown / name, notifier, {});
            continue;
        }
        // The keep set applies only here: subfolders are emptied in full, and a kept name that is
        // a folder is still emptied.
        if (keep.count(name) != 0)
            continue;
        if (::unlinkat(dirFd, name.c_str(), 0) != 0)
            notifier.Notice(
                Format(Tr("Settings", "Could NOT delete %1"), {Utf8OfPath(shown / name)}));
    }
    ::closedir(dir);
}

}  // namespace

bool ClearDir(const std::filesystem::path& folder, Notifier& notifier,
              const std::set<std::string>& keep) {
    // A folder that is missing, not a folder, or itself a link fails to open and is left
    // untouched.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        ClearOpenDir(fd, folder, notifier, keep);
    return true;
}

std::filesystem::path::string_type ServerFileKey(const std::string& address) {
    return address;
}

void CheckFolderWritable(const std::filesystem::path& folder) {
    if (::access(folder.c_str(), W_OK) != 0)
        ThrowNamedInOutError(errno, folder);
}

void CheckServersFolder(const std::filesystem::path& folder, bool needed) {
    struct stat st {};
    const bool exists = ::lstat(folder.c_str(), &st) == 0;
    if (exists ? S_ISLNK(st.st_mode) || (needed && !S_ISDIR(st.st_mode)) : needed)
        throw InOutError(Format(Tr("Errors", "Invalid filename: %1"), {Utf8OfPath(folder)}));
    if (needed)
        CheckFolderWritable(folder);
}

mode_t CheckMainFileWritable(const std::filesystem::path& path) {
    struct stat st {};
    // With no main file yet, the new one gets mode 0644.
    if (::stat(path.c_str(), &st) != 0)
        return 0644;
    // The 0222 test refuses a file read-only for everyone even for root, whom access() would let
    // write.
    if (S_ISDIR(st.st_mode) || (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
        throw InOutError(Tr("Errors", "File access denied"));
    return st.st_mode & 07777;
}

void KeepFileMode(const std::filesystem::path& path, mode_t mode) {
    ::chmod(path.c_str(), mode);
}

void RemoveQuietly(const std::vector<std::filesystem::path>& paths) {
    for (const auto& path : paths)
        ::unlink(path.c_str());
}

}  // namespace lexon
