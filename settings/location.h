// Where the settings files live. A copy of the program with "lexon.ini" beside it
// keeps its settings there (a portable copy, the build folder). An installed program
// lives in a folder its users cannot write, so each user gets the same files in their
// own configuration folder, laid from the installed defaults on the first start.
#pragma once

#include <filesystem>
#include <string>

#include "settings/save_lock.h"

namespace lexon {

// What the choice depends on besides the program's folder; empty means unset.
struct SettingsEnvironment {
    std::string xdgConfigHome;           // $XDG_CONFIG_HOME
    std::string home;                    // $HOME
    std::string accountHome;             // the user's home folder in the password database
    std::filesystem::path appData = {};  // %APPDATA%, on Windows

    static SettingsEnvironment OfThisProcess();
};

// `programFolder` when lexon.ini is there; otherwise UserSettingsFolder.
std::filesystem::path SettingsFolder(const std::filesystem::path& programFolder,
                                     const SettingsEnvironment& environment);

// The settings folder of an installed program. On POSIX systems $XDG_CONFIG_HOME/lexon
// (only an absolute path counts), else <home>/.config/lexon with $HOME or, when that
// is unset, the account's home. On Windows %APPDATA%\Lexon (only an absolute path
// counts). With no such place at all, the program's folder.
std::filesystem::path UserSettingsFolder(const std::filesystem::path& programFolder,
                                         const SettingsEnvironment& environment);

// Where an installed program keeps the settings, as its user would type it into the
// file manager: "%APPDATA%\\Lexon" on Windows, "~/.config/lexon" on POSIX systems.
const char* InstalledSettingsPlace();

// The defaults an installed program ships: <prefix>/share/lexon beside <prefix>/bin on
// POSIX systems; on Windows the folder "defaults" beside lexon.exe, since lexon.ini
// itself beside it would make the program a portable copy.
std::filesystem::path InstalledDefaults(const std::filesystem::path& programFolder);

// Creates `folder` and lays the defaults into it without touching what is there: the
// configuration (lexon.ini with its server files) when lexon.ini is missing, lexon.ini
// last so that an interrupted first start is completed on the next; any other
// settings file of `defaults` (utf8.ini) when that file is missing. Missing defaults
// lay nothing. It holds the lock of saves meanwhile (awaited through `wait`), removes
// what an interrupted save or first start left, and refuses a servers folder that is
// a link. File errors are InOutError.
void LayDefaults(const std::filesystem::path& defaults, const std::filesystem::path& folder,
                 LockWait& wait = SleepingLockWait());

}  // namespace lexon
