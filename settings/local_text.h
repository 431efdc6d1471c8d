// Text operations of the local 8-bit code page (Windows-1252).
#pragma once

#include <cstdint>
#include <string>

namespace lexon {

// Upper-cases the letters of the code page: a to z and the accented letters.
std::string UpperCaseLocal(std::string text);

// Converts a text to a signed 32-bit integer as the settings files and the dialogs
// accept it: leading blanks, then decimal digits with an optional sign, or one to
// eight hexadecimal digits after "$", "x" or "0x". Anything else raises
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

// The port that a text names: its integer value's low 16 bits.
std::uint16_t StrToPort(const std::string& text);

}  // namespace lexon
