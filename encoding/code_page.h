// The local 8-bit code page as Unicode, for the widgets. A byte below 0x80 is ASCII;
// a byte of 0x80 or more is the character whose two-byte UTF-8 form the loaded
// UTFTable pairs with it (first row wins), and its Windows-1252 character where the
// table has no such row. So the table alone decides the code page: a table of
// another code page changes what the program shows and accepts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexon {

// Local text as UTF-8, every byte one character.
std::string Local2Unicode(std::string_view local);

// UTF-8 text as local text, or nothing when a character has no local byte or the
// text is not well-formed UTF-8.
std::optional<std::string> Unicode2Local(std::string_view unicode);

// A message as UTF-8. A message is local text, but the names it holds (a path, as the
// file system gives it) are UTF-8, which the local code page may not hold: a
// well-formed UTF-8 sequence of two bytes or more is taken as its character, any other
// byte as local text.
std::string MessageToUnicode(std::string_view message);

}  // namespace lexon
