// dict: links opened by this program. Desktops on POSIX systems learn it from the
// desktop entry; on Windows the program writes it to the user's part of the
// registry when asked (`lexon --register`), and only then.
#pragma once

#include <filesystem>
#include <string>

namespace lexon {

// Whether this system has --register and --unregister.
bool LinkRegistrationOffered();

// What --help says of them: lines of the option list, or nothing.
std::string LinkRegistrationHelp();

// Makes `program` the opener of dict: links for this user, or stops that. A
// RuntimeError says why it could not.
void RegisterDictLinks(const std::filesystem::path& program);
void UnregisterDictLinks();

}  // namespace lexon
