#include "settings/location.h"

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/translation.h"
#include "settings/files_system.h"

namespace lexon {
namespace {

constexpr const char* kMainFile = "lexon.ini";

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Writes under a temporary name and moves the file in place, so that a file of that
// name is always complete.
void Lay(const std::filesystem::path& to, std::string_view bytes) {
    const std::filesystem::path pending = PendingName(to);
    WriteFileDurably(pending, bytes);
    ReplaceFile(pending, to);
}

void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    Lay(to, ReadWholeFile(from));
}

// The shipped server for a dictionary server on this machine is named in the user's
// language as it is laid. Once laid, the caption is the user's and stays as it is.
void LayServer(const std::filesystem::path& from, const std::filesystem::path& to) {
    constexpr std::string_view kHead = "[caption]\r\n";
    constexpr std::string_view kCaption = "Local dictionary";
    std::string bytes = ReadWholeFile(from);
    if (bytes.starts_with(std::string(kHead) + std::string(kCaption) + "\r\n")) {
        //: The caption of the shipped server for a dictionary server on this machine, as
        //: the server list shows it; one line.
        bytes.replace(kHead.size(), kCaption.size(), Tr("Settings", "Local dictionary"));
    }
    Lay(to, bytes);
}

void MakeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        ThrowNamedInOutError(ec.value(), folder);
}

// The regular *.ini files directly in `folder`; none when it does not exist.
std::vector<std::filesystem::path> IniFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".ini" && IsFile(entry.path()))
            files.push_back(entry.path());
    return files;
}

}  // namespace

std::filesystem::path SettingsFolder(const std::filesystem::path& programFolder,
                                     const SettingsEnvironment& environment) {
    if (IsFile(programFolder / kMainFile))
        return programFolder;
    return UserSettingsFolder(programFolder, environment);
}

void LayDefaults(const std::filesystem::path& defaults, const std::filesystem::path& folder,
                 LockWait& wait) {
    MakeFolder(folder);
    // Laid under the lock of saves, so that a save of another copy that starts now
    // does not meet half a configuration, and what a killed start left can go.
    const SaveLock lock(folder, wait);
    lock.RemoveLeftovers();
    if (!IsFile(folder / kMainFile) && IsFile(defaults / kMainFile)) {
        MakeServersFolder(folder / "servers");
        for (const auto& server : IniFiles(defaults / "servers"))
            if (!IsFile(folder / "servers" / server.filename()))
                LayServer(server, folder / "servers" / server.filename());
        CopyFile(defaults / kMainFile, folder / kMainFile);
    }
    for (const auto& file : IniFiles(defaults))
        if (file.filename() != kMainFile && !IsFile(folder / file.filename()))
            CopyFile(file, folder / file.filename());
}

}  // namespace lexon
