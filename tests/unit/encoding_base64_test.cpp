#include "encoding/base64.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <string>

namespace lexon {
namespace {

TEST(Base64EncodingTest, KnownTexts) {
    const struct {
        std::string in, out;
    } cases[] = {
        // RFC 4648 section 10.
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFF\xFE", "//4="},
        {std::string("\0", 1), "AA=="},
        {"user:p\xE4ss", "dXNlcjpw5HNz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Base64Encoding(c.in), c.out) << c.in;
}

// Every byte value in every position of a group, and every leftover length, on
// inputs far longer than a 76-column line: the output is one line.
TEST(Base64EncodingTest, AgreesWithLibsodiumOnAllBytesAndLengths) {
    std::string input;
    for (int i = 0; i < 3 * 256 + 2; ++i)
        input += static_cast<char>(i * 7);
    for (std::size_t n = 0; n <= input.size(); ++n) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(input.data());
        std::string expected(sodium_base64_encoded_len(n, sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(expected.data(), expected.size(), bytes, n,
                          sodium_base64_VARIANT_ORIGINAL);
        expected.pop_back();
        const std::string got = Base64Encoding(std::string_view(input).substr(0, n));
        ASSERT_EQ(got, expected) << "length " << n;
        ASSERT_EQ(got.size(), 4 * ((n + 2) / 3));
    }
}

// Every length and byte value comes back; what no encoder makes is refused.
TEST(Base64EncodingTest, DecodingUndoesEncodingAndRefusesOtherTexts) {
    std::string input;
    for (int i = 0; i < 256 + 2; ++i)
        input += static_cast<char>(i * 7);
    for (std::size_t n = 0; n <= input.size(); ++n) {
        const std::string bytes = input.substr(0, n);
        ASSERT_EQ(Base64Decoding(Base64Encoding(bytes)), bytes) << "length " << n;
    }
    for (const char* text : {"QQ", "QQ=", "Q===", "Q=Q=", "QQ==QQ==", "QQ!=", "QUJD\n"})
        EXPECT_EQ(Base64Decoding(text), std::nullopt) << text;
}

}  // namespace
}  // namespace lexon
