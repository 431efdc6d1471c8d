// How much a peer may make the client hold. A peer that goes past a budget, by fault
// or by malice, has its request ended and its connection closed, with a line that
// says why. Lines have budgets of their own: the window spends far more on a line
// than on its bytes, so a flood of empty lines would pass any budget in bytes.
#pragma once

#include <cstddef>
#include <string>

namespace lexon {

struct Budgets {
    // One reply's body.
    std::size_t reply = std::size_t{64} << 20;
    std::size_t replyLines = 1000000;
    // One database list: it is shown in the list and stored with the server.
    std::size_t list = std::size_t{4} << 20;
    std::size_t listLines = 65536;
    // A proxy's answer before its tunnel opens, the HTTP answer head included.
    std::size_t proxyAnswer = std::size_t{16} << 10;
    // A look-up on all servers at once, over all their replies.
    std::size_t lookUp = std::size_t{64} << 20;
    std::size_t lookUpLines = 1000000;
};

// A size as the user reads it: "64 MiB", "16 KiB", or bytes.
std::string SizeText(std::size_t bytes);

// A number of lines as the user reads it: "1,000,000 lines".
std::string LinesText(std::size_t lines);

}  // namespace lexon
