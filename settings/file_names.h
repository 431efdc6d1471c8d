// Which names a file may have on each system. A server's address names its file, and
// Windows refuses names that POSIX systems take.
#pragma once

#include <string>

namespace lexon {

enum class FileNameRules { Posix, Windows };

// The rules of the system this program runs on.
FileNameRules SystemFileNameRules();

// Whether the system whose rules are given can store a file of this name (with or
// without an extension). Windows cannot: `< > : " / \ | ? *`, a control character, a
// trailing dot or blank, or a device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to
// LPT9) in any case, also before an extension. POSIX refuses only "/" and NUL.
bool CanNameFile(const std::string& name, FileNameRules rules);

}  // namespace lexon
