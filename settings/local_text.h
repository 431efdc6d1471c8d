// Text operations of the local 8-bit code page (Windows-1252).
#pragma once

#include <string>

namespace lexon {

// Upper-cases the letters of the code page: a to z and the accented letters.
std::string UpperCaseLocal(std::string text);

}  // namespace lexon
