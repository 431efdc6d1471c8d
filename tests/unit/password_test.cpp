// The stored proxy password: never in the clear on disk, read back whole, an old
// file's clear password still read and protected by the next save, and a value this
// account cannot open kept as it is and never sent.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "base/errors.h"
#include "support/client_fixture.h"

namespace lexon::test {
namespace {

class PasswordTest : public ClientFixture {
  protected:
    // Takes the value on the line after "[proxypassword]" in lexon.ini, up to the next CRLF; it
    // expects the key to be present, and an empty password gives an empty string.
    std::string StoredValue() {
        const std::string main = ReadBytes(base / "lexon.ini");
        const std::string key = "[proxypassword]\r\n";
        std::size_t start = main.find(key) + key.size();
        return main.substr(start, main.find("\r\n", start) - start);
    }
};

TEST_F(PasswordTest, AnyPasswordRoundTripsAndIsNeverStoredInTheClear) {
    // Every byte value, NUL and CR/LF included, so the stored form must survive bytes that would
    // otherwise break a line of the file.
    std::string every;
    for (int b = 0; b < 256; ++b)
        every += static_cast<char>(b);
    for (const std::string& password : {std::string("s3cret"), every, std::string(5000, 'p')}) {
        WholeInfo info;
        info.Proxy.ProxyPassword = password;
        files.Info2File(info);

        const std::string stored = StoredValue();
        // Apart from the prot1: prefix, only Base64 characters may appear, so the value stays on
        // one line whatever bytes the password holds.
        EXPECT_TRUE(stored.starts_with("prot1:"));
        EXPECT_EQ(stored.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=:"
                      "prot1"),
                  std::string::npos)
            << "one line of printable characters";
        // The first six bytes of the password must appear nowhere in the file; for the 256-byte
        // case those are bytes 0 to 5.
        EXPECT_EQ(ReadBytes(base / "lexon.ini").find(password.substr(0, 6)), std::string::npos);
        // Reading the file back must give the password exactly, so the protection is undone whole,
        // 5000 bytes included.
        EXPECT_EQ(files.File2Info().Proxy.ProxyPassword, password);
    }
}

TEST_F(PasswordTest, KeyFileIsPrivateAndMadeOnlyWhenNeeded) {
    // Saving with no password writes an empty value and makes no key file at all.
    files.Info2File(WholeInfo{});
    EXPECT_EQ(StoredValue(), "");
    EXPECT_FALSE(std::filesystem::exists(protector.KeyFile()));

    WholeInfo info;
    info.Proxy.ProxyPassword = "x";
    // The first non-empty password makes the key: 32 bytes, readable and writable by the owner
    // alone.
    files.Info2File(info);
    struct stat st {};
    ASSERT_EQ(::stat(protector.KeyFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);

    // A key in a folder of its own: the folder is made private too.
    PasswordProtector nested(keyHome.path() / "share" / "lexon" / "key");
    // Protect makes the missing folders itself; the innermost, share/lexon, must end up 0700 and
    // hold nothing but the key, so no temporary file is left beside it.
    nested.Protect("x");
    ASSERT_EQ(::stat((keyHome.path() / "share" / "lexon").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const std::filesystem::directory_iterator folder(keyHome.path() / "share" / "lexon");
    EXPECT_EQ(std::distance(begin(folder), end(folder)), 1) << "nothing but the key is left there";
}

TEST_F(PasswordTest, ClearPasswordOfAnOldFileIsReadAndProtectedOnTheNextSave) {
    // An unprefixed value is read as the clear password; saving it back replaces it with a
    // protected value that still reads back as the same text.
    WriteMain(Lines({"[proxytype]", "HTTP", "[proxyadress]", "p", "[proxyport]", "1", "[proxyauth]",
                     "YES", "[proxylogin]", "joe", "[proxypassword]", "old clear", "[servers]"}));
    WholeInfo info = files.File2Info();
    EXPECT_EQ(info.Proxy.ProxyPassword, "old clear");
    files.Info2File(info);
    EXPECT_NE(StoredValue(), "old clear");
    EXPECT_EQ(files.File2Info().Proxy.ProxyPassword, "old clear");
}

// A stored value that this account cannot open (another account's key, a damaged
// value, a lost key, a key others can read) is kept byte for byte, never sent to the
// proxy, and the user hears of it once.
TEST_F(PasswordTest, ValueThatCannotBeOpenedIsKeptAndNeverSent) {
    const struct {
        const char* name;
        std::function<std::string(PasswordProtector&)> stored;  // made with this account's key
    } cases[] = {
        {"another account's key",
         [](PasswordProtector&) {
             TempDir otherHome;
             return PasswordProtector(otherHome / "key").Protect("theirs");
         }},
        {"a damaged value",
         [](PasswordProtector& mine) {
             std::string value = mine.Protect("secret");
             // Index 10 lies past the six-character prefix, and A and B are both Base64
             // characters, so the value still decodes but no longer opens with this key.
             value[10] = value[10] == 'A' ? 'B' : 'A';
             return value;
         }},
        {"not even Base64", [](PasswordProtector&) { return std::string("prot1:!!"); }},
        {"a lost key",
         [](PasswordProtector& mine) {
             const std::string value = mine.Protect("secret");
             std::filesystem::remove(mine.KeyFile());
             return value;
         }},
        {"a key that others can read",
         [](PasswordProtector& mine) {
             const std::string value = mine.Protect("secret");
             ::chmod(mine.KeyFile().c_str(), 0644);
             return value;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own home and key, so no case can open a value made by another.
        TempDir home;
        PasswordProtector mine(home / "key");
        const std::string stored = c.stored(mine);
        WriteMain(Lines({"[proxytype]", "HTTP", "[proxyadress]", "127.0.0.1", "[proxyport]", "8080",
                         "[proxyauth]", "YES", "[proxylogin]", "joe", "[proxypassword]", stored,
                         "[servers]", "127.0.0.1"}));
        WriteServer("127.0.0.1", Lines({"[caption]", "Local", "[address]", "127.0.0.1", "[port]",
                                        "2628", "[utf8]", "false", "[bases]"}));
        RecordingNotifier told;
        SettingsFiles reader(base.path(), told, mine);
        CurrentInfo = reader.File2Info();
        // Reading twice must still warn only once, so the notice is not repeated on a later read.
        CurrentInfo = reader.File2Info();
        ASSERT_EQ(told.warnings.size(), 1u);
        EXPECT_NE(told.warnings[0].find("enter the password again in Setup"), std::string::npos)
            << told.warnings[0];
        // A password that cannot be opened is not counted as an imperfect read of the file.
        EXPECT_FALSE(reader.LastReadImperfect());

        // Saving must write the unopened value back as it was instead of dropping or replacing it.
        reader.Info2File(CurrentInfo);
        EXPECT_EQ(StoredValue(), stored) << "written back byte for byte";

        window.transcript.clear();
        socket.sent.clear();
        // With the password unopened, connecting must send nothing to the proxy and show the
        // single error line instead.
        client.SetProxyInfo();
        Connect();
        EXPECT_EQ(socket.sent, "");
        EXPECT_EQ(window.transcript,
                  "!The stored proxy password cannot be read; enter it again in Setup\r\n");
    }
}

// Nothing is read or written with a key file that other users can read.
TEST_F(PasswordTest, KeyThatOthersCanReadIsRefusedForWriting) {
    WholeInfo info;
    info.Proxy.ProxyPassword = "x";
    // The key is made by this first save; once others can read it, the next save must throw
    // RuntimeError and leave lexon.ini byte for byte as before.
    files.Info2File(info);
    const std::string before = ReadBytes(base / "lexon.ini");
    ::chmod(protector.KeyFile().c_str(), 0644);
    info.Proxy.ProxyPassword = "new";
    try {
        files.Info2File(info);
        FAIL() << "saved";
    } catch (const RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("can be read or changed by other users"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(ReadBytes(base / "lexon.ini"), before);
}

// The key's place never depends on the folder the program was started in.
TEST(PasswordKeyPlaceTest, IsAbsoluteWhateverTheEnvironment) {
    // An unset variable is kept apart from an empty one, so restore can unset it again instead of
    // leaving it empty.
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    const auto dataHome = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    // HOME empty, relative and unset, each with a relative XDG_DATA_HOME: the key path must be
    // empty or absolute, never relative to the working folder.
    const char* const homes[] = {"", "relative", nullptr};
    for (const char* value : homes) {
        if (value != nullptr)
            ::setenv("HOME", value, 1);
        else
            ::unsetenv("HOME");
        const std::filesystem::path key = PasswordProtector::DefaultKeyFile();
        EXPECT_TRUE(key.empty() || key.is_absolute()) << key;
    }
    ::setenv("HOME", "/home/somebody", 1);
    EXPECT_EQ(PasswordProtector::DefaultKeyFile(), "/home/somebody/.local/share/lexon/key");
    // The environment is put back as it was, so later tests see the caller's values.
    restore("XDG_DATA_HOME", dataHome);
    restore("HOME", home);
}

}  // namespace
}  // namespace lexon::test
