// The stored proxy password: never in the clear on disk, read back whole, and an old
// file's clear password still read and protected by the next save.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "support/settings_fixture.h"

namespace lexon::test {
namespace {

class PasswordTest : public SettingsFixture {
  protected:
    void SetUp() override { std::filesystem::create_directories(base / "servers"); }

    std::string StoredValue() {
        const std::string main = ReadBytes(base / "lexon.ini");
        const std::string key = "[proxypassword]\r\n";
        std::size_t start = main.find(key) + key.size();
        return main.substr(start, main.find("\r\n", start) - start);
    }
};

TEST_F(PasswordTest, AnyPasswordRoundTripsAndIsNeverStoredInTheClear) {
    std::string every;
    for (int b = 0; b < 256; ++b)
        every += static_cast<char>(b);
    for (const std::string& password : {std::string("s3cret"), every, std::string(5000, 'p')}) {
        WholeInfo info;
        info.Proxy.ProxyPassword = password;
        files.Info2File(info);

        const std::string stored = StoredValue();
        EXPECT_TRUE(stored.starts_with("prot1:"));
        EXPECT_EQ(stored.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=:"
                      "prot1"),
                  std::string::npos)
            << "one line of printable characters";
        EXPECT_EQ(ReadBytes(base / "lexon.ini").find(password.substr(0, 6)), std::string::npos);
        EXPECT_EQ(files.File2Info().Proxy.ProxyPassword, password);
    }
}

TEST_F(PasswordTest, KeyFileIsPrivateAndMadeOnlyWhenNeeded) {
    files.Info2File(WholeInfo{});
    EXPECT_EQ(StoredValue(), "");
    EXPECT_FALSE(std::filesystem::exists(protector.KeyFile()));

    WholeInfo info;
    info.Proxy.ProxyPassword = "x";
    files.Info2File(info);
    struct stat st {};
    ASSERT_EQ(::stat(protector.KeyFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
}

TEST_F(PasswordTest, ClearPasswordOfAnOldFileIsReadAndProtectedOnTheNextSave) {
    WriteMain(Lines({"[proxytype]", "HTTP", "[proxyadress]", "p", "[proxyport]", "1", "[proxyauth]",
                     "YES", "[proxylogin]", "joe", "[proxypassword]", "old clear", "[servers]"}));
    WholeInfo info = files.File2Info();
    EXPECT_EQ(info.Proxy.ProxyPassword, "old clear");
    files.Info2File(info);
    EXPECT_NE(StoredValue(), "old clear");
    EXPECT_EQ(files.File2Info().Proxy.ProxyPassword, "old clear");
}

// A value that has the prefix but does not decrypt, here under another user's key or
// damaged, is taken as it stands.
TEST_F(PasswordTest, ValueThatDoesNotDecryptIsTakenAsThePassword) {
    TempDir otherHome;
    PasswordProtector other(otherHome / "key");
    const std::string foreign = other.Protect("theirs");
    EXPECT_EQ(protector.Unprotect(foreign), foreign);

    const std::string mine = protector.Protect("mine");
    EXPECT_EQ(protector.Unprotect(mine), "mine");
    std::string damaged = mine;
    damaged[10] = damaged[10] == 'A' ? 'B' : 'A';
    for (const std::string& value : {damaged, std::string("prot1:"), std::string("prot1:!!")})
        EXPECT_EQ(protector.Unprotect(value), value);
}

}  // namespace
}  // namespace lexon::test
