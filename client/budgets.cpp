/*
 * Turns counts into text for the user: a size in the largest of MiB or KiB that divides it
 * exactly, else in bytes, so zero shows in bytes, and a line count with commas.
 */
#include "client/budgets.h"

#include "base/translation.h"

namespace lexon {

std::string SizeText(std::size_t bytes) {
    if (bytes != 0 && bytes % (std::size_t{1} << 20) == 0)
        return Format(Tr("Client", "%1 MiB"), {std::to_string(bytes >> 20)});
    if (bytes != 0 && bytes % (std::size_t{1} << 10) == 0)
        return Format(Tr("Client", "%1 KiB"), {std::to_string(bytes >> 10)});
    return Format(Tr("Client", "%1 bytes"), {std::to_string(bytes)});
}

std::string LinesText(std::size_t lines) {
    std::string digits = std::to_string(lines);
    // For 1000000 the digits number 7, so commas go in at 4 and then at 1, giving 1,000,000.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return Format(Tr("Client", "%1 lines"), {digits});
}

}  // namespace lexon
