// The system calls behind SaveLock: an exclusive lock on a file that the system drops
// when its holder ends, however it ends.
#pragma once

#include <cstdint>
#include <filesystem>

namespace lexon {

// Opens (creating it when missing, never through a link) the lock file `path`. Errors
// name the path. The handle is an int descriptor or a Windows HANDLE.
std::intptr_t OpenLockFile(const std::filesystem::path& path);

// Takes the lock without waiting: false while another holds it.
bool TryLockFile(std::intptr_t handle, const std::filesystem::path& path);

// Closes the file, which releases the lock.
void CloseLockFile(std::intptr_t handle);

// Removes the temporary files of settings files ("*.ini") directly in `folder` and in
// its servers folder, reached without following a link.
void RemoveSettingsLeftovers(const std::filesystem::path& folder);

}  // namespace lexon
