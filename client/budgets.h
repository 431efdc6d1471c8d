// How much a peer may make the client hold. A peer that goes past a budget, by fault
// or by malice, has its request ended and its connection closed, with a line that
// says why.
#pragma once

#include <cstddef>
#include <string>

namespace lexon {

struct Budgets {
    // One reply's body, and one database list.
    std::size_t reply = std::size_t{64} << 20;
    // A proxy's answer before its tunnel opens, the HTTP answer head included.
    std::size_t proxyAnswer = std::size_t{16} << 10;
};

// A size as the user reads it: "64 MiB", "16 KiB", or bytes.
std::string SizeText(std::size_t bytes);

}  // namespace lexon
