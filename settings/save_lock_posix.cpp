/*
 * Implements the lock-file functions for POSIX. OpenLockFile creates or opens the file and refuses
 * a symlink, and TryLockFile takes a non-blocking exclusive flock. SaveLock calls TryLockFile
 * again after each pause until it succeeds, and CloseLockFile gives up the lock by closing the
 * descriptor. RemoveSettingsLeftovers removes save leftovers from the folder and from its
 * "servers" folder, opening each folder through a descriptor.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/errors.h"
#include "base/file_io.h"
#include "settings/lock_file.h"

namespace lexon {
namespace {

// Removes the temporary files of saves directly in the folder `name` of `parentFd`,
// reached without following a link.
void RemoveLeftoversIn(int parentFd, const char* name) {
    // If the folder is missing or is a link, the open fails and the sweep quietly does nothing.
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return;
    }
    // Unlinking relative to fd resolves each name in the folder that was opened; failed unlinks
    // are ignored.
    while (const dirent* entry = ::readdir(dir))
        if (IsSaveLeftover(entry->d_name))
            ::unlinkat(fd, entry->d_name, 0);
    ::closedir(dir);
}

}  // namespace

std::intptr_t OpenLockFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        ThrowNamedInOutError(errno, path);
    return fd;
}

bool TryLockFile(std::intptr_t handle, const std::filesystem::path& path) {
    // EINTR retries; EWOULDBLOCK means another copy holds the lock.
    while (::flock(static_cast<int>(handle), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return false;
        if (errno != EINTR)
            ThrowNamedInOutError(errno, path);
    }
    return true;
}

void CloseLockFile(std::intptr_t handle) {
    ::close(static_cast<int>(handle));
}

void RemoveSettingsLeftovers(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    RemoveLeftoversIn(fd, ".");
    RemoveLeftoversIn(fd, "servers");
    ::close(fd);
}

}  // namespace lexon
