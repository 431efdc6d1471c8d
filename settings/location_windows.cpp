/*
 * Windows forms of the settings location: the environment holds only %APPDATA%, the user's folder
 * sits under it, the defaults sit in a folder beside the executable, and the servers folder is
 * made unless something other than a plain folder is already there.
 */
#include <windows.h>

#include <cwchar>

#include "base/errors.h"
#include "base/last_error.h"
#include "base/path_text.h"
#include "base/translation.h"
#include "settings/files_system.h"
#include "settings/location.h"

namespace lexon {

SettingsEnvironment SettingsEnvironment::OfThisProcess() {
    SettingsEnvironment environment;
    // The wide form keeps characters outside the code page; an unset variable leaves appData
    // empty, and an empty path is not absolute.
    if (const wchar_t* appData = ::_wgetenv(L"APPDATA"))
        environment.appData = appData;
    return environment;
}

std::filesystem::path UserSettingsFolder(const std::filesystem::path& programFolder,
                                         const SettingsEnvironment& environment) {
    // A relative or empty value, such as "AppData", falls back to the program's folder.
    if (environment.appData.is_absolute())
        return environment.appData / "Lexon";
    return programFolder;
}

const char* InstalledSettingsPlace() {
    return "%APPDATA%\\Lexon";
}

std::filesystem::path InstalledDefaults(const std::filesystem::path& programFolder) {
    return programFolder / "defaults";
}

// A reparse point (symbolic link, junction) would have the server files written into
// another folder, so it is refused, as a save refuses it.
void MakeServersFolder(const std::filesystem::path& folder) {
    // A reparse point at the last component shows its own attributes here,
    // FILE_ATTRIBUTE_REPARSE_POINT included.
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Any failure to read the attributes leads to creation, and the creation error, converted
        // by LastErrorAsErrno, names the problem.
        if (!::CreateDirectoryW(folder.c_str(), nullptr))
            ThrowNamedInOutError(LastErrorAsErrno(), folder);
    } else if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
               (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        throw InOutError(Format(Tr("Errors", "Invalid filename: %1"), {Utf8OfPath(folder)}));
    }
}

}  // namespace lexon
