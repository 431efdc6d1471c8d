// Addresses written as numbers: a dotted IPv4 address and the text form of an IPv6
// address (RFC 4291 section 2.2), told apart from host names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexon {

// The 4 bytes of an IPv4 address written as four decimal numbers of 0 to 255 without
// leading zeros, in network order; nothing for any other text.
std::optional<std::string> Ipv4Bytes(std::string_view text);

// The 16 bytes of an IPv6 address in its text form, "::" and a dotted IPv4 tail
// included, in network order; nothing for any other text (a zone such as "%eth0"
// included, which means nothing beyond this host).
std::optional<std::string> Ipv6Bytes(std::string_view text);

}  // namespace lexon
