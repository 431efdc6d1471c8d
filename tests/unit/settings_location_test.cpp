// Where the settings live: beside a portable copy, else in the user's configuration
// folder, laid there from the installed defaults without touching the user's files.
#include <gtest/gtest.h>

#include <string>

#include "settings/location.h"
#include "support/temp_dir.h"

namespace lexon::test {
namespace {

TEST(SettingsLocationTest, ChoosesTheFolderByWhatIsBesideTheProgramAndTheEnvironment) {
    struct Row {
        const char* name;
        bool mainFileBeside;
        SettingsEnvironment environment;
        std::string expected;  // "" for the program's folder
    };
    const Row rows[] = {
        {"portable copy", true, {"/cfg", "/home/ann", "/home/acct"}, ""},
        {"config home", false, {"/cfg", "/home/ann", "/home/acct"}, "/cfg/lexon"},
        {"relative config home is ignored",
         false,
         {"cfg", "/home/ann", ""},
         "/home/ann/.config/lexon"},
        {"home", false, {"", "/home/ann", "/home/acct"}, "/home/ann/.config/lexon"},
        {"account's home without HOME", false, {"", "", "/home/acct"}, "/home/acct/.config/lexon"},
        {"no home at all", false, {"", "", ""}, ""},
    };
    for (const Row& row : rows) {
        TempDir program;
        if (row.mainFileBeside)
            WriteBytes(program / "lexon.ini", "[servers]\r\n");
        const std::filesystem::path expected =
            row.expected.empty() ? program.path() : std::filesystem::path(row.expected);
        EXPECT_EQ(SettingsFolder(program.path(), row.environment), expected) << row.name;
    }
}

TEST(SettingsLocationTest, InstalledDefaultsAreInTheSharedDataOfThePrefix) {
    EXPECT_EQ(InstalledDefaults("/opt/lexon/bin"), "/opt/lexon/share/lexon");
}

class LayDefaultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteBytes(defaults / "lexon.ini", "default main");
        WriteBytes(defaults / "servers" / "dict.org.ini", "default server");
        WriteBytes(defaults / "utf8.ini", "default table");
    }

    TempDir root;
    std::filesystem::path defaults = root / "share" / "lexon";
    std::filesystem::path user = root / "home" / ".config" / "lexon";
};

TEST_F(LayDefaultsTest, FirstStartCopiesEveryDefaultIntoANewFolder) {
    LayDefaults(defaults, user);
    EXPECT_EQ(ReadBytes(user / "lexon.ini"), "default main");
    EXPECT_EQ(ReadBytes(user / "servers" / "dict.org.ini"), "default server");
    EXPECT_EQ(ReadBytes(user / "utf8.ini"), "default table");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::recursive_directory_iterator(user))
        ++entries;
    EXPECT_EQ(entries, 4) << "no temporary files left behind";
}

TEST_F(LayDefaultsTest, NeverOverwritesTheUsersFiles) {
    WriteBytes(user / "lexon.ini", "my main");
    WriteBytes(user / "servers" / "mine.ini", "my server");
    WriteBytes(user / "utf8.ini", "my table");
    LayDefaults(defaults, user);
    EXPECT_EQ(ReadBytes(user / "lexon.ini"), "my main");
    EXPECT_EQ(ReadBytes(user / "utf8.ini"), "my table");
    EXPECT_FALSE(std::filesystem::exists(user / "servers" / "dict.org.ini"))
        << "a configuration is laid only as a whole";
}

TEST_F(LayDefaultsTest, CompletesWhatIsMissing) {
    // A first start that ended before lexon.ini was laid, and a user who removed the
    // character table.
    WriteBytes(user / "servers" / "dict.org.ini", "my server");
    LayDefaults(defaults, user);
    EXPECT_EQ(ReadBytes(user / "lexon.ini"), "default main");
    EXPECT_EQ(ReadBytes(user / "servers" / "dict.org.ini"), "my server");
    EXPECT_EQ(ReadBytes(user / "utf8.ini"), "default table");

    std::filesystem::remove(user / "utf8.ini");
    WriteBytes(user / "lexon.ini", "my main");
    LayDefaults(defaults, user);
    EXPECT_EQ(ReadBytes(user / "lexon.ini"), "my main");
    EXPECT_EQ(ReadBytes(user / "utf8.ini"), "default table");
}

TEST_F(LayDefaultsTest, WithoutDefaultsOnlyMakesTheFolder) {
    LayDefaults(root / "nowhere", user);
    EXPECT_TRUE(std::filesystem::is_directory(user));
    EXPECT_TRUE(std::filesystem::is_empty(user));
}

}  // namespace
}  // namespace lexon::test
