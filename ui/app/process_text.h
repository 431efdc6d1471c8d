// The text that crosses the process's edges before any window exists: its arguments,
// and the answers of a start that opens no window (--help, --version, an error). Inside
// the program both are UTF-8 whatever the system's code page. On Windows the arguments
// are read as UTF-16, and the answers go to the console the program was started from,
// which a program with a window does not get by itself.
#pragma once

#include <string>
#include <vector>

namespace lexon {

// The arguments as UTF-8, without the program's name.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

// Writes a message (local text that may name files in UTF-8) to standard output, or
// to standard error, as UTF-8, or in the console's own characters.
void WriteOut(const std::string& message);
void WriteError(const std::string& message);

}  // namespace lexon
