#include "settings/save_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/translation.h"

namespace lexon {
namespace {

constexpr const char* kLockName = "lexon.lock";
// Short enough that the other copy's end is noticed at once, long enough that the
// waiting costs nothing.
constexpr std::chrono::milliseconds kRetryPause{50};

class Sleeping : public LockWait {
  public:
    void Pause(std::chrono::milliseconds pause) override { std::this_thread::sleep_for(pause); }
};

// Removes the temporary files of settings files ("*.ini") directly in the folder
// `name` of `parentFd`, reached without following a link.
void RemoveLeftoversIn(int parentFd, const char* name) {
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir))
        if (IsPendingName(entry->d_name, ".ini"))
            ::unlinkat(fd, entry->d_name, 0);
    ::closedir(dir);
}

}  // namespace

LockWait& SleepingLockWait() {
    static Sleeping sleeping;
    return sleeping;
}

SaveLock::SaveLock(const std::filesystem::path& folder, LockWait& wait) : folder_(folder) {
    const std::filesystem::path path = folder / kLockName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0)
        ThrowNamedInOutError(errno, path);
    try {
        Acquire(path, wait);
    } catch (...) {
        ::close(fd_);
        throw;
    }
}

// Never blocks: a save of the window program runs on the window's thread, which must
// go on answering while it waits.
void SaveLock::Acquire(const std::filesystem::path& path, LockWait& wait) {
    const auto giveUp = std::chrono::steady_clock::now() + kSaveLockPatience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            ThrowNamedInOutError(errno, path);
        if (std::chrono::steady_clock::now() >= giveUp)
            throw RuntimeError(
                Tr("Settings", "The settings are being saved by another copy of the program"));
        wait.Pause(kRetryPause);
    }
}

SaveLock::~SaveLock() {
    ::close(fd_);
}

void SaveLock::RemoveLeftovers() const {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    RemoveLeftoversIn(fd, ".");
    RemoveLeftoversIn(fd, "servers");
    ::close(fd);
}

}  // namespace lexon
