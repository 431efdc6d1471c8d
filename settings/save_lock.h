// The lock that saves of the settings hold, so that two copies of the program saving
// into one folder take turns, and how a save waits while another copy holds it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace lexon {

// The files that the window keeps for itself beside the settings; they are written
// under the same lock.
inline constexpr const char* kViewFileName = "view.ini";
inline constexpr const char* kHistoryFileName = "history.txt";

// How long a save waits for another copy's save before it gives up.
inline constexpr std::chrono::seconds kSaveLockPatience{5};

// What a save does while another copy holds the lock, between two tries. A window
// program keeps its window answering meanwhile; the default only sleeps.
class LockWait {
  public:
    virtual ~LockWait() = default;
    virtual void Pause(std::chrono::milliseconds pause) = 0;
};

// Sleeps through the pause: for programs and tests without a window.
LockWait& SleepingLockWait();

// Whether a save can run in `folder`: false where this user may not create or write
// its files (a portable copy unpacked under Program Files, a read-only medium), as a
// save would find before it changes anything.
bool SavesPossibleIn(const std::filesystem::path& folder);

// Holds an exclusive lock on "lexon.lock" in a settings folder while it lives. When
// another copy holds it, tries again between pauses of `wait` for at most
// kSaveLockPatience, then fails with "The settings are being saved by another copy of
// the program". The lock file stays: removing it would let two copies lock two
// different files.
class SaveLock {
  public:
    SaveLock(const std::filesystem::path& folder, LockWait& wait);
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    // Removes the temporary files that a save or a first start killed part way left
    // beside the settings files (and the window's files) of the folder and of its
    // servers folder. Only the holder may: another copy's save writes such files while
    // it holds the lock.
    void RemoveLeftovers() const;

  private:
    void Acquire(const std::filesystem::path& path, LockWait& wait);

    std::filesystem::path folder_;
    std::intptr_t handle_ = -1;
};

}  // namespace lexon
