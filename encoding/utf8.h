// UTF-8 as it arrives from the network, in pieces cut anywhere.
#pragma once

#include <cstddef>
#include <string_view>

namespace lexon {

// The number of bytes (0 to 3) at the end of `text` that start a UTF-8 sequence whose
// remaining bytes have not come yet: a lead byte and fewer continuation bytes than it
// announces. Decoding the rest on its own gives the same characters as decoding it
// together with what follows.
std::size_t IncompleteUtf8Tail(std::string_view text);

}  // namespace lexon
