// Writing the settings: the exact bytes, the round trip through the reader, the
// records it refuses, the clearing of the servers folder, a save that fails or is
// killed part way, planted links, and two instances saving at once or one waiting
// for the other.
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/errors.h"
#include "support/counting_wait.h"
#include "support/lock_holder.h"
#include "support/settings_fixture.h"

namespace lexon::test {
namespace {

WholeInfo TwoServers() {
    WholeInfo info;
    info.Proxy = {"HTTP", "proxy.example", "3128", "YES", "joe", ""};
    info.ServerNames = {"Alpha label", "Beta label"};
    info.Servers = {{"Alpha", "a.example", 2628, true, {"wn WordNet", "", "jargon"}},
                    {"Beta", "b.example", 65535, false, {}}};
    return info;
}

class SettingsWriterTest : public SettingsFixture {
  protected:
    void SetUp() override { std::filesystem::create_directories(base / "servers"); }

    std::string Error(const WholeInfo& info) {
        try {
            files.Info2File(info);
        } catch (const RuntimeError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(SettingsWriterTest, WritesExactBytes) {
    files.Info2File(TwoServers());
    EXPECT_EQ(ReadBytes(base / "lexon.ini"), Lines({"[proxytype]",
                                                    "HTTP",
                                                    "",
                                                    "[proxyadress]",
                                                    "proxy.example",
                                                    "",
                                                    "[proxyport]",
                                                    "3128",
                                                    "",
                                                    "[proxyauth]",
                                                    "YES",
                                                    "",
                                                    "[proxylogin]",
                                                    "joe",
                                                    "",
                                                    "[proxypassword]",
                                                    "",
                                                    "",
                                                    "[servers]",
                                                    "a.example",
                                                    "b.example"}));
    EXPECT_EQ(ReadBytes(base.path() / "servers" / "a.example.ini"),
              Lines({"[caption]", "Alpha", "", "[address]", "a.example", "", "[port]", "2628", "",
                     "[utf8]", "true", "", "[bases]", "wn WordNet", "", "jargon"}));
    EXPECT_EQ(ReadBytes(base.path() / "servers" / "b.example.ini"),
              Lines({"[caption]", "Beta", "", "[address]", "b.example", "", "[port]", "65535", "",
                     "[utf8]", "false", "", "[bases]"}));
    EXPECT_EQ(Snapshot().size(), 5u)
        << "nothing but lexon.ini, the lock of saves, servers/ and two server files";
    EXPECT_TRUE(std::filesystem::exists(base / "lexon.lock"));
}

TEST_F(SettingsWriterTest, NoServersEndsWithTheListKeyAndEmptiesTheFolder) {
    WriteServer("old", "x");
    files.Info2File(WholeInfo{});
    EXPECT_TRUE(
        ReadBytes(base / "lexon.ini").ends_with("[proxypassword]\r\n\r\n\r\n[servers]\r\n"));
    EXPECT_TRUE(std::filesystem::is_empty(base / "servers"));
}

TEST_F(SettingsWriterTest, RoundTripGivesTheSameRecord) {
    WholeInfo info = TwoServers();
    info.Proxy.ProxyPassword = "pa ss:word";
    files.Info2File(info);
    WholeInfo back = files.File2Info();

    WholeInfo expected = info;
    expected.ServerNames = {"a.example", "b.example"};  // the labels come back as addresses
    expected.Servers[1].Bases = {""};                   // no bases read back as one empty line
    EXPECT_EQ(back, expected);
    EXPECT_TRUE(notifier.warnings.empty());
}

// A record that would not read back as it was written is refused whole.
TEST_F(SettingsWriterTest, RefusesValuesTheFilesCannotGiveBack) {
    files.Info2File(TwoServers());
    const auto before = Snapshot();
    const std::string cannot =
        " holds a line break or the byte 1A, which the settings files cannot hold; nothing was "
        "saved";
    const struct {
        std::function<void(WholeInfo&)> change;
        std::string error;
    } cases[] = {
        {[](WholeInfo& i) { i.Servers[1].Address = ""; },
         "Server \"Beta\" has no address; nothing was saved"},
        {[](WholeInfo& i) { i.Servers[1].Address = "a.example"; },
         "The address \"a.example\" of server \"Beta\" is used by another server; nothing was "
         "saved"},
        {[](WholeInfo& i) { i.Servers[0].Caption = "Al\r\npha"; },
         "The caption of the server at \"a.example\"" + cannot},
        {[](WholeInfo& i) { i.Servers[1].Address = "b\n.example"; },
         "The address of server \"Beta\"" + cannot},
        {[](WholeInfo& i) {
             i.Servers[0].Bases[2] =
                 "jar\x1A"
                 "gon";
         },
         "A database line of server \"Alpha\"" + cannot},
        {[](WholeInfo& i) { i.Proxy.ProxyAddress = "proxy\r"; }, "The proxy address" + cannot},
        {[](WholeInfo& i) { i.Proxy.ProxyLogin = "jo\ne"; }, "The proxy login" + cannot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        WholeInfo info = TwoServers();
        c.change(info);
        EXPECT_EQ(Error(info), c.error);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(SettingsWriterTest, RemovesWhatNoEntryOwnsAndKeepsSubfolders) {
    const auto servers = base.path() / "servers";
    WriteServer("gone.example", "old entry");
    WriteBytes(servers / ".hidden", "h");
    WriteBytes(servers / "notes.txt", "n");
    WriteBytes(servers / "readonly.ini", "r");
    std::filesystem::permissions(servers / "readonly.ini", std::filesystem::perms::owner_read);
    WriteBytes(servers / "sub" / "deep" / "x.ini", "x");
    TempDir outside;
    WriteBytes(outside / "target.ini", "must survive");
    std::filesystem::create_directory_symlink(outside.path(), servers / "link");

    files.Info2File(TwoServers());

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(servers))
        left.push_back(std::filesystem::relative(entry.path(), servers).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{"a.example.ini", "b.example.ini", "sub", "sub/deep"}));
    EXPECT_EQ(ReadBytes(outside / "target.ini"), "must survive");
    EXPECT_TRUE(notifier.notices.empty());
}

// Makes a file undeletable while it lives: immutable where the file system allows it,
// else by a folder without write permission (which does not stop root).
class Undeletable {
  public:
    explicit Undeletable(const std::filesystem::path& file) : file_(file) {
        fd_ = ::open(file.c_str(), O_RDONLY);
        immutable_ = ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0 &&
                     (flags_ |= FS_IMMUTABLE_FL, ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_) == 0);
        if (!immutable_)
            std::filesystem::permissions(
                file.parent_path(),
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    ~Undeletable() {
        if (immutable_) {
            flags_ &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        } else {
            std::filesystem::permissions(file_.parent_path(), std::filesystem::perms::owner_all);
        }
        ::close(fd_);
    }
    bool Works() const { return immutable_ || ::geteuid() != 0; }

  private:
    std::filesystem::path file_;
    int fd_ = -1;
    int flags_ = 0;
    bool immutable_ = false;
};

// A file that cannot be deleted is reported with its full path and the rest goes on.
TEST_F(SettingsWriterTest, ClearDirReportsAFileItCannotDelete) {
    const auto stuck = base.path() / "servers" / "sub" / "stuck.ini";
    WriteBytes(stuck, "s");
    WriteServer("other", "o");
    {
        Undeletable undeletable(stuck);
        if (!undeletable.Works())
            GTEST_SKIP() << "no way to make a file undeletable here";
        EXPECT_TRUE(ClearDir(base.path() / "servers", notifier));
    }
    EXPECT_EQ(notifier.notices, std::vector<std::string>{"Could NOT delete " + stuck.string()});
    EXPECT_FALSE(std::filesystem::exists(base.path() / "servers" / "other.ini"));
}

// A notice waits for the user; another copy must not wait with it for the lock.
TEST_F(SettingsWriterTest, NoticesComeAfterTheLockIsReleased) {
    struct LockCheckingNotifier : RecordingNotifier {
        std::filesystem::path folder;
        std::vector<bool> lockFree;
        void Notice(const std::string& text) override {
            RecordingNotifier::Notice(text);
            lockFree.push_back(SaveLockIsFree(folder));
        }
    } checking;
    checking.folder = base.path();
    SettingsFiles saving(base.path(), checking, protector);
    const auto stuck = base.path() / "servers" / "sub" / "stuck.ini";
    WriteBytes(stuck, "s");
    Undeletable undeletable(stuck);
    if (!undeletable.Works())
        GTEST_SKIP() << "no way to make a file undeletable here";

    saving.Info2File(TwoServers());
    EXPECT_EQ(checking.notices, std::vector<std::string>{"Could NOT delete " + stuck.string()});
    EXPECT_EQ(checking.lockFree, std::vector<bool>{true});
}

// Another copy that keeps the lock makes a save give up after a while, with nothing
// changed; one that lets go meanwhile lets it through.
TEST_F(SettingsWriterTest, WaitsForAnotherCopysSaveAtMostAWhile) {
    files.Info2File(TwoServers());
    const auto before = Snapshot();
    CountingWait wait;
    files.SetLockWait(wait);
    WholeInfo next = TwoServers();
    next.Servers[0].Caption = "Alpha renamed";

    {
        OtherCopyHoldingLock other(base.path());
        EXPECT_EQ(Error(next), "The settings are being saved by another copy of the program");
        EXPECT_GT(wait.pauses, 1);
        EXPECT_EQ(Snapshot(), before);
    }

    OtherCopyHoldingLock other(base.path());
    wait.pauses = 0;
    wait.onPause = [&] {
        if (wait.pauses == 3)
            other.Release();
    };
    EXPECT_EQ(Error(next), "no error");
    EXPECT_GE(wait.pauses, 3);
    EXPECT_EQ(files.File2Info().Servers[0].Caption, "Alpha renamed");
}

// A save or a first start killed part way leaves temporary files beside any settings
// file; the next save removes them, and nothing else.
TEST_F(SettingsWriterTest, RemovesLeftoverTemporaryFilesOfEverySettingsFile) {
    const std::vector<std::filesystem::path> leftovers = {
        base / "lexon.ini.4242-1-0badf00d.new", base / "utf8.ini.4242-2-deadbeef.new",
        base / "history.txt.4242-3-cafebabe.new",
        base.path() / "servers" / "a.example.ini.99-7-01234567.new"};
    // A text file being saved into the folder, such as a transcript, is no leftover.
    const std::vector<std::filesystem::path> kept = {
        base / "utf8.ini", base / "utf8.ini.bak", base / "notes.new",
        base / "transcript.txt.4242-4-cafebabe.new", base / "my history.txt.4242-5-cafebabe.new"};
    for (const auto& path : leftovers)
        WriteBytes(path, "half written");
    for (const auto& path : kept)
        WriteBytes(path, "mine");
    files.Info2File(TwoServers());
    for (const auto& path : leftovers)
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    for (const auto& path : kept)
        EXPECT_EQ(ReadBytes(path), "mine") << path;
}

// Errors about the settings folder, the servers folder and the lock file say where.
TEST_F(SettingsWriterTest, FolderAndLockErrorsNameThePath) {
    TempDir outside;
    const auto servers = base.path() / "servers";
    const auto lock = base / "lexon.lock";
    const struct {
        const char* name;
        std::function<void()> plant;
        std::string error;
    } cases[] = {
        {"servers folder is a link",
         [&] {
             std::filesystem::remove(servers);
             std::filesystem::create_directory_symlink(outside.path(), servers);
         },
         "Invalid filename: " + servers.string()},
        {"lock file is a link", [&] { std::filesystem::create_symlink(outside / "lock", lock); },
         "Invalid filename: " + lock.string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(servers);
        std::filesystem::create_directory(servers);
        std::filesystem::remove(lock);
        c.plant();
        EXPECT_EQ(Error(TwoServers()), c.error);
        EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
    }
}

TEST_F(SettingsWriterTest, RefusedSavesChangeNothingOnDisk) {
    files.Info2File(TwoServers());
    const auto before = Snapshot();

    WholeInfo leaving = TwoServers();
    leaving.Servers[1].Address = "../lexon";
    EXPECT_EQ(Error(leaving),
              "The server address \"../lexon\" cannot name a file in the servers folder");
    EXPECT_EQ(Snapshot(), before);

    // Its file's name fits; the name it is written under first does not.
    WholeInfo longName = TwoServers();
    longName.Servers[1].Address = std::string(245, 'b');
    EXPECT_EQ(Error(longName), "Invalid filename");
    EXPECT_EQ(Snapshot(), before);

    std::filesystem::permissions(base / "lexon.ini", std::filesystem::perms::owner_read);
    EXPECT_EQ(Error(TwoServers()), "File access denied");
    std::filesystem::permissions(base / "lexon.ini", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(SettingsWriterTest, MissingServersFolderFailsBeforeTheMainFileChanges) {
    files.Info2File(WholeInfo{});
    const std::string main = ReadBytes(base / "lexon.ini");
    std::filesystem::remove(base / "servers");
    EXPECT_EQ(Error(TwoServers()), "Invalid filename: " + (base / "servers").string());
    EXPECT_EQ(ReadBytes(base / "lexon.ini"), main);
    EXPECT_FALSE(std::filesystem::exists(base / "lexon.ini.new"));
}

// A server file that cannot be replaced (a folder stands at its name) fails the save
// after other files have moved: the old list must still read back whole.
TEST_F(SettingsWriterTest, FailureWhileMovingFilesKeepsTheOldConfigurationReadable) {
    WholeInfo old = TwoServers();
    files.Info2File(old);
    const WholeInfo oldBack = files.File2Info();

    WholeInfo next = TwoServers();
    next.Servers[0].Caption = "Alpha renamed";
    next.ServerNames.push_back("zeta");
    next.Servers.push_back({"Zeta", "zeta.example", 1, false, {}});
    std::filesystem::create_directory(base.path() / "servers" / "zeta.example.ini");

    EXPECT_EQ(Error(next), "File access denied");
    WholeInfo back = files.File2Info();
    EXPECT_EQ(back.ServerNames, oldBack.ServerNames);
    EXPECT_EQ(back.Servers[1], oldBack.Servers[1]);
    EXPECT_TRUE(back.Servers[0].Caption == "Alpha" || back.Servers[0].Caption == "Alpha renamed");
    for (const auto& [path, bytes] : Snapshot())
        EXPECT_FALSE(path.ends_with(".new")) << path;
}

// Kills a save at many different moments: what is on disk must always read back,
// as the old list or the new one, and no server of the old list may be lost.
TEST_F(SettingsWriterTest, KilledSaveLeavesAReadableConfiguration) {
    WholeInfo old = TwoServers();
    old.Proxy.ProxyPassword = "old secret";
    WholeInfo next;
    next.Proxy = {"SOCKS5", "other.proxy", "1080", "NO", "", ""};
    next.ServerNames = {"b", "c"};
    next.Servers = {{"Beta new", "b.example", 2, false, {"db"}},
                    {"Gamma", "c.example", 3, true, {"x"}}};

    files.Info2File(old);
    const WholeInfo oldBack = files.File2Info();
    // The kills are spread over one and a half times what a whole save takes here.
    const auto start = std::chrono::steady_clock::now();
    files.Info2File(next);
    const auto saveTime = std::chrono::steady_clock::now() - start;
    const WholeInfo nextBack = files.File2Info();

    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds; ++round) {
        files.Info2File(old);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                files.Info2File(next);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(saveTime * 3 * round / (2 * kRounds));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        WholeInfo back;
        ASSERT_NO_THROW(back = files.File2Info()) << "round " << round;
        if (back == nextBack)
            continue;
        EXPECT_EQ(back.Proxy, oldBack.Proxy) << "round " << round;
        ASSERT_EQ(back.ServerNames, oldBack.ServerNames) << "round " << round;
        EXPECT_EQ(back.Servers[0], oldBack.Servers[0]);
        // The file that both lists share may already hold its new content.
        EXPECT_TRUE(back.Servers[1] == oldBack.Servers[1] ||
                    back.Servers[1] == nextBack.Servers[0]);
    }
}

// Links planted where a save writes its new files, and a servers folder that is a
// link: nothing outside the settings folder may change.
TEST_F(SettingsWriterTest, PlantedLinksLeaveEverythingOutsideAsItWas) {
    TempDir outside;
    WriteBytes(outside / "victim", "must survive");
    WriteBytes(outside / "folder" / "a.example.ini", "must survive too");
    const auto outsideNow = [&] {
        return std::vector<std::string>{ReadBytes(outside / "victim"),
                                        ReadBytes(outside.path() / "folder" / "a.example.ini")};
    };
    const auto outsideBefore = outsideNow();
    const auto servers = base.path() / "servers";
    for (const auto& at :
         {base / "lexon.ini.new", servers / "a.example.ini.new", servers / "b.example.ini.new"})
        std::filesystem::create_symlink(outside / "victim", at);

    files.Info2File(TwoServers());
    EXPECT_EQ(outsideNow(), outsideBefore);
    EXPECT_EQ(files.File2Info().Servers.size(), 2u);

    // A servers folder that leads elsewhere is refused before anything changes.
    std::filesystem::remove_all(servers);
    std::filesystem::create_directory_symlink(outside / "folder", servers);
    const auto before = Snapshot();
    EXPECT_EQ(Error(TwoServers()), "Invalid filename: " + servers.string());
    EXPECT_EQ(Error(WholeInfo{}), "Invalid filename: " + servers.string());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(outsideNow(), outsideBefore);
    EXPECT_TRUE(ClearDir(servers, notifier));
    EXPECT_EQ(outsideNow(), outsideBefore);
}

// Two instances in one folder saving at once, over and over: each save runs whole
// after the other, so what is on disk always reads back as one of the two.
TEST_F(SettingsWriterTest, ConcurrentSavesLeaveOneConfigurationWhole) {
    const auto configuration = [](const std::string& tag, int servers) {
        WholeInfo info;
        info.Proxy = {"NONE", tag, "", "NO", "", ""};
        for (int i = 0; i < servers; ++i) {
            const std::string address = tag + std::to_string(i) + ".example";
            info.ServerNames.push_back(address);
            info.Servers.push_back({tag + " server", address, 2628, false, {"db " + tag}});
        }
        return info;
    };
    const WholeInfo first = configuration("first", 40);
    const WholeInfo second = configuration("second", 30);
    files.Info2File(first);
    const WholeInfo firstBack = files.File2Info();
    files.Info2File(second);
    const WholeInfo secondBack = files.File2Info();

    for (int round = 0; round < 40; ++round) {
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = ::fork();
            ASSERT_GE(children[c], 0);
            if (children[c] == 0) {
                char byte;
                ::close(go[1]);
                int status = ::read(go[0], &byte, 1) == 0 ? 0 : 1;  // waits for the start
                try {
                    files.Info2File(c == 0 ? first : second);
                } catch (...) {
                    status = 2;
                }
                ::_exit(status);
            }
        }
        ::close(go[0]);
        ::close(go[1]);  // both start now
        for (pid_t child : children) {
            int status = -1;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        WholeInfo back;
        ASSERT_NO_THROW(back = files.File2Info()) << "round " << round;
        EXPECT_TRUE(back == firstBack || back == secondBack) << "round " << round;
        std::size_t serverFiles = 0;
        for (const auto& entry : std::filesystem::directory_iterator(base / "servers"))
            serverFiles += entry.path().extension() == ".ini";
        EXPECT_EQ(serverFiles, back.Servers.size()) << "round " << round;
    }
}

}  // namespace
}  // namespace lexon::test
