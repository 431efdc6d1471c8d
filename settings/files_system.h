// What a save of the settings files asks of the file system, beyond base/file_io.h.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <vector>

namespace lexon {

// The new files are created in the folder; without the right to, the user must be
// told which folder it is.
void CheckFolderWritable(const std::filesystem::path& folder);

// A servers folder that is a link (on Windows any reparse point: a symbolic link or a
// junction) would have the clean-up delete files elsewhere; one that is missing or no
// folder cannot take the server files. Both are "Invalid filename".
void CheckServersFolder(const std::filesystem::path& folder, bool needed);

// A read-only lexon.ini is the user's wish that it stay as it is; replacing it by a
// rename would not notice the flag, so it is tested first ("File access denied").
// Gives the mode that the new file keeps.
mode_t CheckMainFileWritable(const std::filesystem::path& path);

// Gives the new file the mode of the one it replaces, where files have modes.
void KeepFileMode(const std::filesystem::path& path, mode_t mode);

// The servers folder, made when missing; one that is a link or no folder is
// "Invalid filename".
void MakeServersFolder(const std::filesystem::path& folder);

// Removes what a failed save left, as far as it can.
void RemoveQuietly(const std::vector<std::filesystem::path>& paths);

}  // namespace lexon
