#include "settings/location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/translation.h"

namespace lexon {
namespace {

constexpr const char* kMainFile = "lexon.ini";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr)
        return "";
    return found->pw_dir;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Copies under a temporary name and moves the copy in place, so that a file of that
// name is always complete.
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::filesystem::path pending = PendingName(to);
    WriteFileDurably(pending, ReadWholeFile(from));
    ReplaceFile(pending, to);
}

void MakeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        ThrowNamedInOutError(ec.value(), folder);
}

// The servers folder, made when missing. One that is a link would have the server
// files written into another folder, so it is refused, as a save refuses it.
void MakeServersFolder(const std::filesystem::path& folder) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        if (::mkdir(folder.c_str(), 0777) != 0)
            ThrowNamedInOutError(errno, folder);
    } else if (!S_ISDIR(st.st_mode)) {
        throw InOutError(Format(Tr("Errors", "Invalid filename: %1"), {folder.string()}));
    }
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

SettingsEnvironment SettingsEnvironment::OfThisProcess() {
    return {Variable("XDG_CONFIG_HOME"), Variable("HOME"), AccountHome()};
}

std::filesystem::path SettingsFolder(const std::filesystem::path& programFolder,
                                     const SettingsEnvironment& environment) {
    if (IsFile(programFolder / kMainFile))
        return programFolder;
    if (!environment.xdgConfigHome.empty() && environment.xdgConfigHome.front() == '/')
        return std::filesystem::path(environment.xdgConfigHome) / "lexon";
    const std::string& home =
        !environment.home.empty() ? environment.home : environment.accountHome;
    if (home.empty())
        return programFolder;
    return std::filesystem::path(home) / ".config" / "lexon";
}

std::filesystem::path InstalledDefaults(const std::filesystem::path& programFolder) {
    return programFolder.parent_path() / "share" / "lexon";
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
                CopyFile(server, folder / "servers" / server.filename());
        CopyFile(defaults / kMainFile, folder / kMainFile);
    }
    for (const auto& file : IniFiles(defaults))
        if (file.filename() != kMainFile && !IsFile(folder / file.filename()))
            CopyFile(file, folder / file.filename());
}

}  // namespace lexon
