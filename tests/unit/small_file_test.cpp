/*
 * Checks the two bounded file readers. ReadSmallFile gives a file's bytes when its size is at most
 * the limit and nothing otherwise. ReadNewestLines gives a file within the limit whole, and for a
 * larger one the longest run of whole lines at its end that fits. Every case overwrites the same
 * file in one temporary folder and reads it back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/small_file.h"
#include "support/temp_dir.h"

namespace lexon {
namespace {

// The whole file up to the limit, to the byte, and nothing past it.
TEST(SmallFileTest, ReadsUpToTheLimitAndNoFurther) {
    // Each case has a file size, a limit and whether the read must succeed; a file one byte over
    // the limit, 17 of 16, must give nothing.
    struct Case {
        std::size_t size;
        std::size_t most;
        bool read;
    };
    const Case cases[] = {
        {0, 16, true}, {1, 16, true}, {16, 16, true}, {17, 16, false}, {70000, 1 << 20, true},
    };
    test::TempDir folder;
    for (const Case& c : cases) {
        // The bytes cycle through a to z, so a read that is shifted or truncated compares unequal.
        std::string text(c.size, '\0');
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char>('a' + i % 26);
        test::WriteBytes(folder / "file", text);
        const std::optional<std::string> got = ReadSmallFile(folder / "file", c.most);
        EXPECT_EQ(got.has_value(), c.read) << c.size << " of " << c.most;
        // The content is compared only when a read was both expected and made, so a wrong outcome
        // is reported once, by the check above.
        if (got && c.read) {
            EXPECT_EQ(*got, text) << c.size << " of " << c.most;
        }
    }
}

// A file over the limit gives its newest whole lines that fit, never a line cut in
// two; a file within it is read whole.
TEST(SmallFileTest, ReadsTheNewestWholeLinesUpToTheLimit) {
    // Worked case: the 14-byte text at limit 13 cannot be read whole, so the longest fitting tail
    // of whole lines is "two\nthree\n", 10 bytes. At 5 no line fits and the result is an empty
    // string, not nothing.
    const struct {
        std::string text;
        std::size_t most;
        std::string got;
    } cases[] = {
        {"one\ntwo\nthree\n", 14, "one\ntwo\nthree\n"},
        {"one\ntwo\nthree\n", 13, "two\nthree\n"},
        {"one\ntwo\nthree\n", 10, "two\nthree\n"},
        {"one\ntwo\nthree\n", 9, "three\n"},
        {"one\ntwo\nthree\n", 5, ""},
        {"one\ntwo\n", 4, "two\n"},
        {"one\ntwo", 5, "two"},
        {"", 5, ""},
    };
    test::TempDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " within " + std::to_string(c.most));
        test::WriteBytes(folder / "file", c.text);
        EXPECT_EQ(ReadNewestLines(folder / "file", c.most), c.got);
    }

    // Over 3 MiB of short numbered lines, so a 1 MiB tail has to start in the middle of the file.
    std::string big;
    for (int i = 0; big.size() < 3 << 20; ++i)
        big += "line " + std::to_string(i) + "\n";
    test::WriteBytes(folder / "file", big);
    const std::optional<std::string> tail = ReadNewestLines(folder / "file", 1 << 20);
    ASSERT_TRUE(tail.has_value());
    EXPECT_LE(tail->size(), std::size_t{1} << 20);
    // No line is longer than 12 bytes, so a tail that drops at most one partial line lies within
    // 20 bytes of the limit.
    EXPECT_GT(tail->size(), (std::size_t{1} << 20) - 20);
    EXPECT_TRUE(big.ends_with(*tail));
    // The byte just before the tail is a newline, so the tail starts on a line boundary.
    EXPECT_EQ(big[big.size() - tail->size() - 1], '\n');
    // A missing file gives no value at all, which differs from the empty string returned for an
    // empty file.
    EXPECT_FALSE(ReadNewestLines(folder / "missing", 16).has_value());
}

}  // namespace
}  // namespace lexon
