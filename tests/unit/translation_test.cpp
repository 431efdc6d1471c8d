// Values go into a translated sentence by number, in one pass: a value is never read
// as a pattern, so a server caption "50%1 off" stays as typed, and a sentence may
// order its values as its language asks.
#include <gtest/gtest.h>

#include <string>

#include "base/translation.h"

namespace lexon {
namespace {

TEST(FormatTest, PlacesValuesByNumberAndLeavesEverythingElse) {
    struct Row {
        const char* pattern;
        std::string first, second;
        const char* expected;
    };
    const Row rows[] = {
        {"%1 of %2", "3", "7", "3 of 7"},
        {"%2, dann %1", "a", "b", "b, dann a"},
        {"< Connecting to %1 ...", "50%2 off", "x", "< Connecting to 50%2 off ..."},
        {"a % sign, %0 and %3 stay", "a", "b", "a % sign, %0 and %3 stay"},
        {"%1%1", "ab", "", "abab"},
        {"ends with %", "a", "b", "ends with %"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Format(row.pattern, {row.first, row.second}), row.expected) << row.pattern;
}

}  // namespace
}  // namespace lexon
