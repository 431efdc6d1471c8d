// Where the settings live: beside a portable copy, else in the user's configuration
// folder, laid there from the installed defaults without touching the user's files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "base/translation.h"
#include "settings/location.h"
#include "support/lock_holder.h"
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
    EXPECT_EQ(entries, 5) << "no temporary files left behind, only the lock file of saves";
}

// The server on this machine that the defaults name is laid with a caption in the
// user's language; laid, the caption is the user's (the test above keeps it).
TEST_F(LayDefaultsTest, TheLocalServersCaptionIsLaidInTheUsersLanguage) {
    const std::string rest = "\r\n\r\n[address]\r\n127.0.0.1\r\n";
    WriteBytes(defaults / "servers" / "127.0.0.1.ini", "[caption]\r\nLocal dictionary" + rest);
    SetTranslator([](const char*, const char* text) {
        return std::string(text) == "Local dictionary" ? std::string("Dictionnaire local")
                                                       : std::string(text);
    });
    LayDefaults(defaults, user);
    SetTranslator(nullptr);
    EXPECT_EQ(ReadBytes(user / "servers" / "127.0.0.1.ini"),
              "[caption]\r\nDictionnaire local" + rest);
    EXPECT_EQ(ReadBytes(user / "servers" / "dict.org.ini"), "default server");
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

// A first start lays its files as a save does: a planted servers link is refused and
// nothing is written through it; what a killed first start left is removed.
TEST_F(LayDefaultsTest, FollowsNoPlantedLinkAndRemovesLeftovers) {
    TempDir outside;
    std::filesystem::create_directories(user);
    std::filesystem::create_directory_symlink(outside.path(), user / "servers");
    try {
        LayDefaults(defaults, user);
        ADD_FAILURE() << "laid the defaults through the link";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.what(), "Invalid filename: " + (user / "servers").string());
    }
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
    EXPECT_FALSE(std::filesystem::exists(user / "lexon.ini"));

    std::filesystem::remove(user / "servers");
    const std::vector<std::filesystem::path> leftovers = {
        user / "utf8.ini.512-1-89abcdef.new", user / "lexon.ini.512-2-00c0ffee.new",
        user / "servers" / "dict.org.ini.512-3-12345678.new"};
    for (const auto& path : leftovers)
        WriteBytes(path, "half written");
    LayDefaults(defaults, user);
    for (const auto& path : leftovers)
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(ReadBytes(user / "utf8.ini"), "default table");
}

// Another copy that saves meanwhile is waited for, so that the defaults are not laid
// in the middle of its save.
TEST_F(LayDefaultsTest, WaitsForTheLockOfSaves) {
    std::filesystem::create_directories(user);
    OtherCopyHoldingLock other(user);
    struct ReleasingWait : LockWait {
        OtherCopyHoldingLock* other = nullptr;
        bool laidWhileHeld = false;
        int pauses = 0;
        std::filesystem::path folder;
        void Pause(std::chrono::milliseconds) override {
            ++pauses;
            laidWhileHeld = laidWhileHeld || std::filesystem::exists(folder / "lexon.ini");
            other->Release();
        }
    } wait;
    wait.other = &other;
    wait.folder = user;
    LayDefaults(defaults, user, wait);
    EXPECT_GE(wait.pauses, 1);
    EXPECT_FALSE(wait.laidWhileHeld);
    EXPECT_EQ(ReadBytes(user / "lexon.ini"), "default main");
}

TEST_F(LayDefaultsTest, WithoutDefaultsOnlyMakesTheFolder) {
    LayDefaults(root / "nowhere", user);
    EXPECT_TRUE(std::filesystem::is_directory(user));
    EXPECT_FALSE(std::filesystem::exists(user / "lexon.ini"));
}

}  // namespace
}  // namespace lexon::test
