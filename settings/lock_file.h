// The system calls behind SaveLock: an exclusive lock on a file that the system drops
// when its holder ends, however it ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace lexon {

// Opens (creating it when missing, never through a link) the lock file `path`. Errors
// name the path. The handle is an int descriptor or a Windows HANDLE.
std::intptr_t OpenLockFile(const std::filesystem::path& path);

// Takes the lock without waiting: false while another holds it.
bool TryLockFile(std::intptr_t handle, const std::filesystem::path& path);

// Closes the file, which releases the lock.
void CloseLockFile(std::intptr_t handle);

// Whether `fileName` is the temporary file of a save: of a settings file ("*.ini"),
// or of the window's history.txt. Another file being saved into the folder (a
// transcript) is not one.
bool IsSaveLeftover(std::string_view fileName);

// Removes the temporary files of saves directly in `folder` and in its servers folder,
// reached without following a link.
void RemoveSettingsLeftovers(const std::filesystem::path& folder);

}  // namespace lexon
