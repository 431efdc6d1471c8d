// Base64 for the HTTP proxy's Basic credentials and the stored password.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexon {

// `input` in Base64 (RFC 4648 section 4: the standard alphabet, "=" padding), as one
// line of 4 * ((n + 2) / 3) characters for n input bytes.
std::string Base64Encoding(std::string_view input);

// The bytes of such a text; nothing when it is not one (a character outside the
// alphabet, a length that is not a multiple of 4, padding anywhere but at the end).
std::optional<std::string> Base64Decoding(std::string_view text);

}  // namespace lexon
