// Base64 for the HTTP proxy's Basic credentials.
#pragma once

#include <string>
#include <string_view>

namespace lexon {

// `input` in Base64 (RFC 4648 section 4: the standard alphabet, "=" padding), as one
// line of 4 * ((n + 2) / 3) characters for n input bytes.
std::string Base64Encoding(std::string_view input);

}  // namespace lexon
