/*
 * Parses integer text by hand for the settings files and dialogs. StrToInt reads hex or signed
 * decimal into 32 bits, and the two port readers narrow its result, one by masking and one by a
 * range check. Every rejection goes through NotAnInteger, which throws ConvertError with the
 * untouched text in a translated message.
 */
#include "base/integers.h"

#include <cstddef>

#include "base/errors.h"
#include "base/translation.h"

namespace lexon {
namespace {

[[noreturn]] void NotAnInteger(const std::string& text) {
    throw ConvertError(Format(Tr("Errors", "'%1' is not a valid integer value"), {text}));
}

}  // namespace

std::int32_t StrToInt(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    std::size_t hexStart = std::string::npos;
    // A hex prefix must come straight after the blanks, so no sign is taken with it; "$" and "x"
    // take one character, "0x" takes two.
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X'))
        hexStart = i + 1;
    else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        hexStart = i + 2;
    if (hexStart != std::string::npos) {
        const std::size_t digits = n - hexStart;
        // Eight hex digits fill 32 bits, so the value cannot overflow; trailing blanks count as
        // digits and fail.
        if (digits < 1 || digits > 8)
            NotAnInteger(text);
        std::uint32_t value = 0;
        for (std::size_t k = hexStart; k < n; ++k) {
            int d = HexDigit(text[k]);
            if (d < 0)
                NotAnInteger(text);
            value = value * 16 + static_cast<std::uint32_t>(d);
        }
        // The bits are reinterpreted: "$FFFFFFFF" gives -1, "$80000000" gives -2147483648.
        return static_cast<std::int32_t>(value);
    }

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n)
        NotAnInteger(text);
    // The negative limit is one larger, so "-2147483648" passes: the value reaches 2147483648, is
    // negated in 64 bits and then fits.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            NotAnInteger(text);
        value = value * 10 + (text[i] - '0');
        if (value > limit)
            NotAnInteger(text);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::uint16_t StrToPort(const std::string& text) {
    // Out-of-range values wrap rather than fail: "65536" gives 0, "-1" gives 65535.
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(StrToInt(text)) & 0xFFFFu);
}

std::uint16_t StrToDecimalPort(const std::string& text) {
    const std::int32_t value = StrToInt(text);
    // A hex form is refused by its prefix characters even when its value would fit.
    if (text.find_first_of("$xX") != std::string::npos || value < 0 || value > 65535)
        NotAnInteger(text);
    return static_cast<std::uint16_t>(value);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace lexon
