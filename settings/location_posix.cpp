/*
 * POSIX forms of the settings location. OfThisProcess fills a SettingsEnvironment from the running
 * process: $XDG_CONFIG_HOME, $HOME and the home from the password database. UserSettingsFolder
 * picks the user's folder from that record alone, so a hand-built record drives it the same way.
 * The installed defaults are found relative to the program's bin folder, and the servers folder is
 * made without following a link.
 */
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "base/errors.h"
#include "base/path_text.h"
#include "base/translation.h"
#include "settings/files_system.h"
#include "settings/location.h"

namespace lexon {
namespace {

// An unset variable and one set to empty both give an empty string, which SettingsEnvironment
// treats as unset.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string AccountHome() {
    // getpwuid_r writes the entry's strings into this fixed buffer; any failure, ERANGE for a too
    // small buffer included, gives an empty home.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // found stays null when the account has no entry, which returns empty just as an error does.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr)
        return "";
    return found->pw_dir;
}

}  // namespace

SettingsEnvironment SettingsEnvironment::OfThisProcess() {
    // appData stays empty, since only the Windows build reads it.
    return {Variable("XDG_CONFIG_HOME"), Variable("HOME"), AccountHome(), {}};
}

std::filesystem::path UserSettingsFolder(const std::filesystem::path& programFolder,
                                         const SettingsEnvironment& environment) {
    // A relative value is passed over, so "config" falls through to <home>/.config/lexon.
    if (!environment.xdgConfigHome.empty() && environment.xdgConfigHome.front() == '/')
        return std::filesystem::path(environment.xdgConfigHome) / "lexon";
    // $HOME wins even when it is relative; only an empty $HOME falls back to accountHome.
    const std::string& home =
        !environment.home.empty() ? environment.home : environment.accountHome;
    if (home.empty())
        return programFolder;
    return std::filesystem::path(home) / ".config" / "lexon";
}

const char* InstalledSettingsPlace() {
    return "~/.config/lexon";
}

std::filesystem::path InstalledDefaults(const std::filesystem::path& programFolder) {
    // For /usr/bin this gives /usr/share/lexon; with a trailing separator parent_path would return
    // the bin folder itself.
    return programFolder.parent_path() / "share" / "lexon";
}

// One that is a link would have the server files written into another folder, so it
// is refused, as a save refuses it.
void MakeServersFolder(const std::filesystem::path& folder) {
    // lstat reports a link itself, so a link to a folder is not S_ISDIR and is refused.
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        // Any lstat failure, not only a missing entry, leads to mkdir, whose errno names the
        // problem; the umask reduces 0777.
        if (::mkdir(folder.c_str(), 0777) != 0)
            ThrowNamedInOutError(errno, folder);
    } else if (!S_ISDIR(st.st_mode)) {
        throw InOutError(Format(Tr("Errors", "Invalid filename: %1"), {Utf8OfPath(folder)}));
    }
}

}  // namespace lexon
