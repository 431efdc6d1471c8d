/*
 * Pins down how settings text becomes numbers and capitals. StrToInt takes leading blanks, a sign
 * only before decimal digits, and hex after $, x or 0x, and raises ConvertError quoting the
 * refused text. StrToPort keeps the low 16 bits of that value. UpperCaseLocal capitalises letters
 * of the local code page.
 */
#include "settings/local_text.h"
#include "base/integers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/errors.h"

namespace lexon {
namespace {

TEST(StrToIntTest, AcceptedForms) {
    // Up to eight hex digits are read as a 32-bit pattern, so $FFFFFFFF gives -1 and $80000000
    // gives INT32_MIN, while decimal text must fit the signed range.
    const struct {
        std::string text;
        std::int32_t value;
    } cases[] = {
        {"2628", 2628},
        {" 2628", 2628},
        {"   +7", 7},
        {"-1", -1},
        {"0", 0},
        {"007", 7},
        {"$A44", 0xA44},
        {"$a44", 0xA44},
        {"xA44", 0xA44},
        {"XA44", 0xA44},
        {"0xA44", 0xA44},
        {"0XffFF", 0xFFFF},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {" $1", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(StrToIntTest, RefusedFormsNameTheText) {
    // Trailing blanks, a tab, a sign before hex, a fraction, an exponent and a ninth hex digit are
    // refused, never trimmed or wrapped.
    for (std::string text :
         {"", " ", "2628 ", "26 28", "+", "-", "2147483648", "-2147483649", "$", "0x", "$123456789",
          "$G", "1.5", "\t1", "+$10", "-0x1", "1e3", "99999999999999999999"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.what(), "'" + text + "' is not a valid integer value");
        }
    }
}

TEST(StrToPortTest, KeepsLowSixteenBits) {
    // 70000 is 65536 + 4464, so only the low 16 bits survive; -1 is all ones and gives 65535, and
    // 0xA44 is 2628.
    EXPECT_EQ(StrToPort("70000"), 4464);
    EXPECT_EQ(StrToPort("-1"), 65535);
    EXPECT_EQ(StrToPort("65536"), 0);
    EXPECT_EQ(StrToPort("$A44"), 2628);
}

TEST(UpperCaseLocalTest, AsciiAndWesternLetters) {
    EXPECT_EQ(UpperCaseLocal("socks5"), "SOCKS5");
    EXPECT_EQ(UpperCaseLocal("yes"), "YES");
    // e acute, y diaeresis, s caron, oe; sharp s, mu and the division sign have no
    // capital in the code page.
    EXPECT_EQ(UpperCaseLocal("\xE9\xFF\x9A\x9C\xDF\xB5\xF7"), "\xC9\x9F\x8A\x8C\xDF\xB5\xF7");
}

}  // namespace
}  // namespace lexon
