#include "encoding/utf8.h"

#include <algorithm>

namespace lexon {

std::size_t IncompleteUtf8Tail(std::string_view text) {
    // A lead byte announces at most three continuation bytes, so only the last three
    // bytes can belong to an unfinished sequence.
    const std::size_t reach = std::min<std::size_t>(text.size(), 3);
    for (std::size_t back = 1; back <= reach; ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF8   ? 1
                                   : byte >= 0xF0 ? 4
                                   : byte >= 0xE0 ? 3
                                   : byte >= 0xC0 ? 2
                                                  : 1;
        return back < length ? back : 0;
    }
    return 0;
}

}  // namespace lexon
