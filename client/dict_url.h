// dict: URLs (RFC 2229 section 5), which links and other programs use to name a
// look-up on a given server:
//   dict://[user[;auth]@]host[:port]/d:word[:database[:n]]
//   dict://[user[;auth]@]host[:port]/m:word[:database[:strategy[:n]]]
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/errors.h"

namespace lexon {

// A text that is not a well-formed dict: URL; the message says what is wrong.
class UrlError : public RuntimeError {
  public:
    using RuntimeError::RuntimeError;
};

struct DictUrl {
    enum class Command { Define, Match };

    // The login the URL names. The program does not authenticate, so they are only
    // parsed.
    std::string user;
    std::string auth;
    std::string host;  // a name, an IPv4 address, or an IPv6 address without brackets
    std::uint16_t port = 2628;
    Command command = Command::Define;
    std::string word;  // percent-decoded, never empty, no control characters
    // RFC 2229 5: an omitted database is "!" (the first that has the word), an
    // omitted strategy "." (the server's default).
    std::string database = "!";
    std::string strategy = ".";
    unsigned n = 0;  // the n-th definition or match; 0 when not given
};

// True when `text` names the dict: scheme, well-formed or not.
bool IsDictUrl(std::string_view text);

// Parses a dict: URL; UrlError when it is malformed.
DictUrl ParseDictUrl(std::string_view url);

}  // namespace lexon
