#include "encoding/code_page.h"

#include <algorithm>
#include <array>

#include "encoding/utf_table.h"

namespace lexon {
namespace {

// Windows-1252 from 0x80 to 0x9F; from 0xA0 on it equals Latin-1. The five bytes
// that it leaves undefined are the C1 controls of the same value, as Windows
// converts them.
constexpr char32_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The characters of the local bytes 0x80 to 0xFF under the loaded table.
using HighCharacters = std::array<char32_t, 128>;

HighCharacters ComputeHighCharacters() {
    HighCharacters chars;
    for (unsigned b = 0x80; b <= 0xFF; ++b) {
        const std::string pair = UTFEncoding(std::string(1, static_cast<char>(b)));
        const auto lead = pair.size() == 2 ? static_cast<unsigned char>(pair[0]) : 0u;
        const auto trail = pair.size() == 2 ? static_cast<unsigned char>(pair[1]) : 0u;
        // Only a well-formed two-byte sequence names a character.
        if (lead >= 0xC2 && lead <= 0xDF && trail >= 0x80 && trail <= 0xBF)
            chars[b - 0x80] = (lead & 0x1Fu) << 6 | (trail & 0x3Fu);
        else
            chars[b - 0x80] = b < 0xA0 ? kWindows1252[b - 0x80] : b;
    }
    return chars;
}

// Computed again only when the table has changed: text crosses the widget boundary
// all the time, the table changes only when it is loaded.
const HighCharacters& LoadedHighCharacters() {
    static HighCharacters chars;
    static std::optional<std::uint64_t> computedFor;
    if (computedFor != UTFTableGeneration()) {
        chars = ComputeHighCharacters();
        computedFor = UTFTableGeneration();
    }
    return chars;
}

// The characters of local bytes lie below U+10000: three UTF-8 bytes at most.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character that starts at `pos` in well-formed UTF-8, moving `pos` past it;
// nothing for an ill-formed sequence (overlong, surrogate, beyond U+10FFFF, cut off).
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    // The number of continuation bytes, and the least character of that length.
    std::size_t length;
    char32_t c;
    char32_t least;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 1;
        c = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 2;
        c = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 3;
        c = lead & 0x07u;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    for (; length > 0; --length) {
        if (pos == text.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(text[pos++]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = c << 6 | (next & 0x3Fu);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

}  // namespace

std::string Local2Unicode(std::string_view local) {
    const HighCharacters& high = LoadedHighCharacters();
    std::string out;
    out.reserve(local.size());
    for (char byte : local) {
        const auto b = static_cast<unsigned char>(byte);
        AppendUtf8(b < 0x80 ? b : high[b - 0x80], out);
    }
    return out;
}

std::optional<std::string> Unicode2Local(std::string_view unicode) {
    const HighCharacters& high = LoadedHighCharacters();
    std::string out;
    out.reserve(unicode.size());
    for (std::size_t pos = 0; pos < unicode.size();) {
        const std::optional<char32_t> c = NextCharacter(unicode, pos);
        if (!c)
            return std::nullopt;
        if (*c < 0x80) {
            out += static_cast<char>(*c);
            continue;
        }
        const auto* found = std::find(high.begin(), high.end(), *c);
        if (found == high.end())
            return std::nullopt;
        out += static_cast<char>(0x80 + (found - high.begin()));
    }
    return out;
}

std::string MessageToUnicode(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    for (std::size_t pos = 0; pos < message.size();) {
        const std::size_t start = pos;
        if (NextCharacter(message, pos) && pos - start > 1) {
            out.append(message.substr(start, pos - start));
        } else {
            pos = start + 1;
            out += Local2Unicode(message.substr(start, 1));
        }
    }
    return out;
}

}  // namespace lexon
