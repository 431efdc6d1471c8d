#include "settings/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>

#include "base/errors.h"

namespace lexon {
namespace {

constexpr const char* kLockName = "lexon.lock";

class Sleeping : public LockWait {
  public:
    void Pause(std::chrono::milliseconds pause) override { std::this_thread::sleep_for(pause); }
};

}  // namespace

LockWait& SleepingLockWait() {
    static Sleeping sleeping;
    return sleeping;
}

SaveLock::SaveLock(const std::filesystem::path& folder, LockWait&) : folder_(folder) {
    const std::filesystem::path path = folder / kLockName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0)
        ThrowInOutError(errno, path);
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            const int err = errno;
            ::close(fd_);
            ThrowInOutError(err, path);
        }
    }
}

SaveLock::~SaveLock() {
    ::close(fd_);
}

void SaveLock::RemoveLeftovers() const {
    const std::string prefix = "lexon.ini.";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".new") && !it->is_directory(ec))
            ::unlink(it->path().c_str());
    }
}

}  // namespace lexon
