#include "encoding/base64.h"

namespace lexon {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64Encoding(std::string_view input) {
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    const std::size_t groups = input.size() / 3;
    const std::size_t left = input.size() % 3;
    std::string out((groups + (left != 0)) * 4, '=');
    char* p = out.data();
    for (std::size_t g = 0; g < groups; ++g, in += 3, p += 4) {
        const unsigned bits = in[0] << 16 | in[1] << 8 | in[2];
        p[0] = kAlphabet[bits >> 18];
        p[1] = kAlphabet[bits >> 12 & 0x3F];
        p[2] = kAlphabet[bits >> 6 & 0x3F];
        p[3] = kAlphabet[bits & 0x3F];
    }
    // One or two bytes left over: their characters, and "=" for the missing ones.
    if (left != 0) {
        const unsigned bits = in[0] << 16 | (left == 2 ? in[1] << 8 : 0);
        p[0] = kAlphabet[bits >> 18];
        p[1] = kAlphabet[bits >> 12 & 0x3F];
        if (left == 2)
            p[2] = kAlphabet[bits >> 6 & 0x3F];
    }
    return out;
}

}  // namespace lexon
