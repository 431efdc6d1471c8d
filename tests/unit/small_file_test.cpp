#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/small_file.h"
#include "support/temp_dir.h"

namespace lexon {
namespace {

// The whole file up to the limit, to the byte, and nothing past it.
TEST(SmallFileTest, ReadsUpToTheLimitAndNoFurther) {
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
        std::string text(c.size, '\0');
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char>('a' + i % 26);
        test::WriteBytes(folder / "file", text);
        const std::optional<std::string> got = ReadSmallFile(folder / "file", c.most);
        EXPECT_EQ(got.has_value(), c.read) << c.size << " of " << c.most;
        if (got && c.read) {
            EXPECT_EQ(*got, text) << c.size << " of " << c.most;
        }
    }
}

}  // namespace
}  // namespace lexon
