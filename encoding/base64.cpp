/*
 * Converts bytes to Base64 text and back with the standard alphabet. Encoding packs each three
 * bytes into 24 bits and reads them out as four 6-bit indexes into kAlphabet. Decoding shifts each
 * character's index into an accumulator and emits three bytes per four characters.
 */
#include "encoding/base64.h"

namespace lexon {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64Encoding(std::string_view input) {
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    const std::size_t groups = input.size() / 3;
    const std::size_t left = input.size() % 3;
    // Prefilled with '=' so the padding slots need no writes: 4 bytes give one group plus one
    // partial, 8 characters, and the last two stay '='.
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

std::optional<std::string> Base64Decoding(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::size_t padding = 0;
    // At most two '=' count as padding; a third is left in the text and fails the alphabet lookup.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned bits = 0;
    int count = 0;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        // Searches only the 64 letters, so '=' and the terminating NUL are refused here.
        const char* at = std::char_traits<char>::find(kAlphabet, 64, text[i]);
        if (at == nullptr)
            return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(at - kAlphabet);
        if (++count == 4) {
            out += static_cast<char>(bits >> 16);
            out += static_cast<char>(bits >> 8 & 0xFF);
            out += static_cast<char>(bits & 0xFF);
            bits = 0;
            count = 0;
        }
    }
    // The last group of two or three characters stands for one or two bytes.
    if (count == 2) {
        // A multiple-of-4 length less 0 to 2 padding leaves 0, 2 or 3 characters, never 1. Two
        // characters hold 12 bits with 4 spare, so shifting by 4 leaves the byte.
        out += static_cast<char>(bits >> 4);
    } else if (count == 3) {
        out += static_cast<char>(bits >> 10);
        out += static_cast<char>(bits >> 2 & 0xFF);
    }
    return out;
}

}  // namespace lexon
