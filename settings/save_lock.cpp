#include "settings/save_lock.h"

#include <thread>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/translation.h"
#include "settings/files_system.h"
#include "settings/lock_file.h"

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

}  // namespace

LockWait& SleepingLockWait() {
    static Sleeping sleeping;
    return sleeping;
}

bool IsSaveLeftover(std::string_view fileName) {
    return IsPendingName(fileName, ".ini") || PendingTarget(fileName) == kHistoryFileName;
}

bool SavesPossibleIn(const std::filesystem::path& folder) {
    try {
        CheckFolderWritable(folder);
        CloseLockFile(OpenLockFile(folder / kLockName));
        return true;
    } catch (const InOutError&) {
        return false;
    }
}

SaveLock::SaveLock(const std::filesystem::path& folder, LockWait& wait) : folder_(folder) {
    const std::filesystem::path path = folder / kLockName;
    handle_ = OpenLockFile(path);
    try {
        Acquire(path, wait);
    } catch (...) {
        CloseLockFile(handle_);
        throw;
    }
}

// Never blocks: a save of the window program runs on the window's thread, which must
// go on answering while it waits.
void SaveLock::Acquire(const std::filesystem::path& path, LockWait& wait) {
    const auto giveUp = std::chrono::steady_clock::now() + kSaveLockPatience;
    while (!TryLockFile(handle_, path)) {
        if (std::chrono::steady_clock::now() >= giveUp)
            throw RuntimeError(
                Tr("Settings", "The settings are being saved by another copy of the program"));
        wait.Pause(kRetryPause);
    }
}

SaveLock::~SaveLock() {
    CloseLockFile(handle_);
}

void SaveLock::RemoveLeftovers() const {
    RemoveSettingsLeftovers(folder_);
}

}  // namespace lexon
