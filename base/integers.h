// The integer conversions of the settings files and the dialogs.
#pragma once

#include <cstdint>
#include <string>

namespace lexon {

// Converts a text to a signed 32-bit integer as the settings files and the dialogs
// accept it: leading blanks, then decimal digits with an optional sign, or one to
// eight hexadecimal digits after "$", "x" or "0x". Anything else raises
// "'<text>' is not a valid integer value".
// The value of a hexadecimal digit, either case; -1 for any other character.
int HexDigit(char c);

std::int32_t StrToInt(const std::string& text);

// The port that a text names: its integer value's low 16 bits.
std::uint16_t StrToPort(const std::string& text);

// The port that a text names in decimal, 0 to 65535; anything else raises the same
// error as StrToInt.
std::uint16_t StrToDecimalPort(const std::string& text);

}  // namespace lexon
