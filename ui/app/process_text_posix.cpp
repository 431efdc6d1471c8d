#include <iostream>

#include "encoding/code_page.h"
#include "ui/app/process_text.h"

namespace lexon {

// The terminal reads UTF-8, as the arguments come.
std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

void WriteOut(const std::string& message) {
    std::cout << MessageToUnicode(message) << std::flush;
}

void WriteError(const std::string& message) {
    std::cerr << MessageToUnicode(message) << std::flush;
}

}  // namespace lexon
