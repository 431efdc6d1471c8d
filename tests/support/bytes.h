// Bytes written as numbers, for binary protocol messages in tests.
#pragma once

#include <initializer_list>
#include <string>

namespace lexon::test {

inline std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

}  // namespace lexon::test
