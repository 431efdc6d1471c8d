#include "encoding/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "encoding/utf_table.h"
#include "support/temp_dir.h"

namespace lexon {
namespace {

const std::string kDataDir = LEXON_SOURCE_DIR "/data";

// glibc's conversion of `text`, or nothing when it refuses the text.
std::optional<std::string> Iconv(const char* from, const char* to, std::string text) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv_open failed");
    std::string out(4 * text.size() + 4, '\0');
    char* in = text.data();
    std::size_t in_left = text.size();
    char* p = out.data();
    std::size_t out_left = out.size();
    const std::size_t rc = iconv(cd, &in, &in_left, &p, &out_left);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - out_left);
    return out;
}

// The table as it should be: one line for each Windows-1252 byte of 0x80 or more
// whose character is two bytes long in UTF-8.
TEST(ShippedTableTest, IsWindows1252InTwoByteUtf8) {
    std::string expected;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string local(1, static_cast<char>(b));
        const std::optional<std::string> utf8 = Iconv("WINDOWS-1252", "UTF-8", local);
        if (utf8 && utf8->size() == 2)
            expected += local + "=" + *utf8 + "\r\n";
    }
    EXPECT_EQ(test::ReadBytes(kDataDir + "/utf8.ini"), expected);
}

// The characters of the high bytes are Windows-1252's, whether they come from the
// shipped table or from the built-in fallback of an empty table; the five bytes that
// Windows-1252 leaves undefined are the C1 controls of the same value.
TEST(Local2UnicodeTest, HighBytesAreWindows1252) {
    for (bool shipped : {true, false}) {
        if (shipped)
            File2UTFTable(kDataDir);
        else
            SetUTFTable({});
        for (int b = 0x80; b <= 0xFF; ++b) {
            const std::string local(1, static_cast<char>(b));
            const std::string expected =
                Iconv("WINDOWS-1252", "UTF-8", local).value_or(*Iconv("LATIN1", "UTF-8", local));
            EXPECT_EQ(Local2Unicode(local), expected) << "byte " << b << " shipped " << shipped;
        }
    }
}

TEST(CodePageTest, EveryLocalByteComesBack) {
    File2UTFTable(kDataDir);
    std::string all;
    for (int b = 0; b <= 0xFF; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Unicode2Local(Local2Unicode(all)), all);
    EXPECT_EQ(Unicode2Local("Caf\xC3\xA9 \xE2\x82\xAC 5"), "Caf\xE9 \x80 5");
}

TEST(Unicode2LocalTest, RefusesCharactersWithoutLocalByteAndBadUtf8) {
    File2UTFTable(kDataDir);
    for (std::string text : {
             "\xD0\x96",          // Cyrillic Zhe
             "\xF0\x9F\x98\x80",  // an emoji
             "ok\xC3",            // cut off
             "\xC0\xA9",          // overlong
             "\xED\xA0\x80",      // surrogate
             "\xF4\x90\x80\x80",  // beyond U+10FFFF
             "\xA9",              // continuation byte alone
         })
        EXPECT_EQ(Unicode2Local(text), std::nullopt) << text;
}

// The loaded table decides: a row that pairs 0xC0 with Cyrillic A takes that byte
// from Windows-1252, whose A grave then has no byte; a row whose pair is no
// character leaves its byte to Windows-1252.
TEST(CodePageTest, TableRowsOverrideWindows1252) {
    SetUTFTable({{0xC0, 0xD0, 0x90}, {0xE9, 'x', 'y'}});
    EXPECT_EQ(Local2Unicode("\xC0\xE9"), "\xD0\x90\xC3\xA9");
    EXPECT_EQ(Unicode2Local("\xD0\x90\xC3\xA9"), "\xC0\xE9");
    EXPECT_EQ(Unicode2Local("\xC3\x80"), std::nullopt);
}

}  // namespace
}  // namespace lexon
