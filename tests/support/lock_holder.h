// Another process holding the save lock of a settings folder, as another copy of the
// program does while it saves. It lets go when released, or at the latest after
// `atMost`, so that a save that waits without limit still ends.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace lexon::test {

class OtherCopyHoldingLock {
  public:
    explicit OtherCopyHoldingLock(const std::filesystem::path& folder,
                                  std::chrono::milliseconds atMost = std::chrono::seconds(15)) {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(release_) != 0)
            throw std::runtime_error("pipe failed");
        const std::string lockFile = (folder / "lexon.lock").string();
        child_ = ::fork();
        if (child_ < 0)
            throw std::runtime_error("fork failed");
        if (child_ == 0) {
            // Only what may run after fork in a process with threads.
            ::close(ready[0]);
            ::close(release_[1]);
            const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(1);
            const char byte = 1;
            if (::write(ready[1], &byte, 1) != 1)
                ::_exit(1);
            pollfd until{release_[0], POLLIN, 0};
            ::poll(&until, 1, static_cast<int>(atMost.count()));
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release_[0]);
        char byte = 0;
        const bool holding = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (!holding) {
            Release();
            throw std::runtime_error("the other process could not take the lock");
        }
    }
    OtherCopyHoldingLock(const OtherCopyHoldingLock&) = delete;
    OtherCopyHoldingLock& operator=(const OtherCopyHoldingLock&) = delete;
    ~OtherCopyHoldingLock() { Release(); }

    // Lets go of the lock and waits until the process has ended.
    void Release() {
        if (child_ <= 0)
            return;
        ::close(release_[1]);
        ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }

  private:
    pid_t child_ = -1;
    int release_[2] = {-1, -1};
};

// Whether no one holds the save lock of `folder` at this moment.
inline bool SaveLockIsFree(const std::filesystem::path& folder) {
    const int fd = ::open((folder / "lexon.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

}  // namespace lexon::test
