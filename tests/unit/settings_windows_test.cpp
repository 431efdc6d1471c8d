// What the settings ask of Windows itself: the folder beside lexon.exe or under
// %APPDATA%, folder names in any script, reparse points refused, files with any
// attributes cleaned away, the lock held by another process, and the password
// protected by DPAPI.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "settings/location.h"
#include "support/counting_wait.h"
#include "support/lock_holder_windows.h"
#include "support/settings_fixture.h"

namespace lexon::test {
namespace {

WholeInfo OneServer() {
    WholeInfo info;
    info.Proxy = {"SOCKS5", "proxy.example", "1080", "YES", "joe", "s3cret"};
    info.ServerNames = {"Alpha label"};
    info.Servers = {{"Alpha", "a.example", 2628, true, {"wn WordNet"}}};
    return info;
}

std::string Error(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.what();
    }
    return "no error";
}

TEST(SettingsLocationWindowsTest, BesideTheProgramElseUnderAppData) {
    TempDir program;
    const std::filesystem::path appData = L"C:\\Users\\ann\\AppData\\Roaming";
    EXPECT_EQ(SettingsFolder(program.path(), {"", "", "", appData}), appData / "Lexon");
    EXPECT_EQ(SettingsFolder(program.path(), {"", "", "", "Roaming"}), program.path())
        << "a relative %APPDATA% would put the settings wherever the program starts";
    WriteBytes(program / "lexon.ini", "[servers]\r\n");
    EXPECT_EQ(SettingsFolder(program.path(), {"", "", "", appData}), program.path());
    EXPECT_EQ(InstalledDefaults(L"C:\\Programs\\Lexon"), L"C:\\Programs\\Lexon\\defaults");
}

// Wide paths all the way: a folder named in three scripts is laid, saved and read.
TEST(SettingsLocationWindowsTest, AFolderNamedInAnyScriptWorks) {
    TempDir root;
    const std::filesystem::path defaults = root.path() / L"défauts";
    WriteBytes(defaults / "lexon.ini", "default main");
    WriteBytes(defaults / "servers" / "dict.org.ini", "default server");
    const std::filesystem::path folder = root.path() / L"Wörter Λεξικό Словарь";
    LayDefaults(defaults, folder);
    EXPECT_EQ(ReadBytes(folder / "servers" / "dict.org.ini"), "default server");

    RecordingNotifier notifier;
    PasswordProtector protector({});
    SettingsFiles files(folder, notifier, protector);
    files.Info2File(OneServer());
    files.Info2File(OneServer());
    const WholeInfo read = files.File2Info();
    EXPECT_EQ(read.Servers.at(0).Caption, "Alpha");
    EXPECT_EQ(read.Proxy.ProxyPassword, "s3cret");
    EXPECT_FALSE(std::filesystem::exists(folder / "servers" / "dict.org.ini"));
}

class SettingsWindowsTest : public SettingsFixture {
  protected:
    void SetUp() override { std::filesystem::create_directories(base / "servers"); }
};

// A servers folder that is a symbolic link would have the save clean another folder.
TEST_F(SettingsWindowsTest, AServersFolderThatIsAReparsePointIsRefused) {
    TempDir outside;
    WriteBytes(outside / "victim.ini", "theirs");
    std::filesystem::remove(base / "servers");
    if (!::CreateSymbolicLinkW(
            (base / "servers").c_str(), outside.path().c_str(),
            SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        GTEST_SKIP() << "this system lets no one but administrators make symbolic links";
    ASSERT_TRUE(::GetFileAttributesW((base / "servers").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
    EXPECT_EQ(Error([&] { files.Info2File(OneServer()); }),
              "Invalid filename: " + (base / "servers").string());
    EXPECT_EQ(Error([&] { LayDefaults(base.path(), base.path()); }), "no error");
    EXPECT_EQ(ReadBytes(outside / "victim.ini"), "theirs");
    ClearDir(base.path(), notifier);
    EXPECT_EQ(ReadBytes(outside / "victim.ini"), "theirs") << "the clean-up followed the link";
}

// Read-only, hidden and system files are no harder to remove than others, in the
// servers folder and in its subfolders, which stay.
TEST_F(SettingsWindowsTest, WhatNoEntryOwnsGoesWhateverItsAttributes) {
    const std::filesystem::path servers = base / "servers";
    const std::pair<const char*, DWORD> strays[] = {
        {"readonly.ini", FILE_ATTRIBUTE_READONLY},
        {"hidden.ini", FILE_ATTRIBUTE_HIDDEN},
        {"system.txt", FILE_ATTRIBUTE_SYSTEM},
        {"sub\\all.ini", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
    };
    for (const auto& [name, attributes] : strays) {
        WriteBytes(servers / name, "stray");
        ASSERT_TRUE(::SetFileAttributesW((servers / name).c_str(), attributes)) << name;
    }

    files.Info2File(OneServer());

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(servers))
        left.push_back(std::filesystem::relative(entry.path(), servers).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a.example.ini", "sub"}));
    EXPECT_EQ(notifier.notices, std::vector<std::string>{});
}

// Windows' file names ignore case: an address whose case changes keeps its file, and
// two addresses that differ only in case would share one.
TEST_F(SettingsWindowsTest, AddressesThatDifferOnlyInCaseNameOneFile) {
    WholeInfo info = OneServer();
    info.Servers[0].Address = "A.Example";
    files.Info2File(info);
    info.Servers[0].Address = "a.example";
    files.Info2File(info);
    EXPECT_EQ(files.File2Info().Servers.at(0).Address, "a.example");

    info.ServerNames.push_back("Beta");
    info.Servers.push_back({"Beta", "A.EXAMPLE", 2629, false, {}});
    EXPECT_EQ(Error([&] { files.Info2File(info); }),
              "The address \"A.EXAMPLE\" of server \"Beta\" is used by another server; nothing "
              "was saved");
    EXPECT_EQ(files.File2Info().Servers.size(), 1u);

    // Letters of the code page too: E9 is "é", C9 "É".
    info.Servers[0].Address = "caf\xe9.example";
    info.Servers[1].Address = "CAF\xc9.example";
    EXPECT_EQ(Error([&] { files.Info2File(info); }),
              "The address \"CAF\xc9.example\" of server \"Beta\" is used by another server; "
              "nothing was saved");
}

// Windows locks belong to a process's handle: another process holds it as another
// copy of the program would, and the save waits, then gives up, or goes on once it
// is free.
TEST_F(SettingsWindowsTest, TheLockHeldByAnotherProcessIsAwaited) {
    files.Info2File(OneServer());
    CountingWait wait;
    files.SetLockWait(wait);
    WholeInfo next = OneServer();
    next.Servers[0].Caption = "Alpha renamed";
    {
        OtherCopyHoldingLock other(base.path());
        EXPECT_EQ(Error([&] { files.Info2File(next); }),
                  "The settings are being saved by another copy of the program");
        EXPECT_GT(wait.pauses, 1);
    }
    OtherCopyHoldingLock other(base.path());
    wait.pauses = 0;
    wait.onPause = [&] {
        if (wait.pauses == 3)
            other.Release();
    };
    EXPECT_EQ(Error([&] { files.Info2File(next); }), "no error");
    EXPECT_EQ(files.File2Info().Servers[0].Caption, "Alpha renamed");
}

TEST_F(SettingsWindowsTest, ThePasswordIsStoredByDpapiAndTheOtherSystemsFormKept) {
    files.Info2File(OneServer());
    const std::string mainFile = ReadBytes(base / "lexon.ini");
    EXPECT_EQ(mainFile.find("s3cret"), std::string::npos);
    EXPECT_NE(mainFile.find("[proxypassword]\r\ndpapi1:"), std::string::npos);
    EXPECT_EQ(files.File2Info().Proxy.ProxyPassword, "s3cret");

    // Written by the Linux build: its key is not here. Kept, never sent, told once.
    const std::string fromLinux = "prot1:AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
    WriteMain(Lines({"[proxytype]", "SOCKS5", "", "[proxyadress]", "p", "", "[proxyport]", "1", "",
                     "[proxyauth]", "YES", "", "[proxylogin]", "joe", "", "[proxypassword]",
                     fromLinux, "", "[servers]"}));
    WholeInfo read = files.File2Info();
    EXPECT_EQ(read.Proxy.ProxyPassword, "");
    EXPECT_EQ(read.Proxy.UnreadablePassword, fromLinux);
    ASSERT_EQ(notifier.warnings.size(), 1u);
    files.Info2File(read);
    EXPECT_NE(ReadBytes(base / "lexon.ini").find("[proxypassword]\r\n" + fromLinux + "\r\n"),
              std::string::npos);

    std::string problem;
    EXPECT_EQ(protector.Unprotect("dpapi1:AAAA", problem), std::nullopt);
    EXPECT_FALSE(problem.empty());
    EXPECT_EQ(protector.Unprotect("in the clear", problem), "in the clear");
}

// The other process's side: holds the lock of the folder it was given until its
// standard input closes. In a run of the whole program it has nothing to do.
TEST(LockHolderProcess, HoldTheSaveLockForTheParent) {
    const wchar_t* folder = ::_wgetenv(kHoldLockVariable);
    if (folder == nullptr)
        GTEST_SKIP() << "only run as the other process of OtherCopyHoldingLock";
    const SaveLock lock(folder, SleepingLockWait());
    HANDLE ready = ::CreateFileW((std::filesystem::path(folder) / "holder.ready").c_str(),
                                 GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ::CloseHandle(ready);
    char byte;
    DWORD n;
    while (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &n, nullptr) && n > 0) {
    }
}

}  // namespace
}  // namespace lexon::test
