// Settings files damaged by hand, by an older copy or by a crash: whatever the read
// made of them, the saves the program makes by itself (here, a fetched database list)
// must leave every stored file as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "support/client_fixture.h"

namespace lexon::test {
namespace {

const std::string kNotSaved = "! Settings not saved: the settings files were damaged when read";
const std::string kDatabaseList = "110 1 databases present\r\nfresh \"Fresh\"\r\n.\r\n250 ok\r\n";

std::string Without(std::string text, const std::string& line) {
    const std::size_t at = text.find(line + "\r\n");
    EXPECT_NE(at, std::string::npos) << line;
    return text.erase(at, line.size() + 2);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

class DamagedSettingsTest : public ClientFixture {
  protected:
    // The healthy configuration: two servers, the first one selected.
    void StoreHealthy() {
        WholeInfo info;
        info.Proxy = {"NONE", "", "", "NO", "", ""};
        info.ServerNames = {"one", "two"};
        info.Servers = {{"One", "one.test", 2628, false, {"old \"Old\""}},
                        {"Two", "two.test", 2629, true, {"other \"Other\""}}};
        files.Info2File(info);
    }
    void FetchDatabaseList() {
        Connect();
        client.DefDBClick();
        Receive(kDatabaseList);
    }
};

// One file of the healthy configuration, changed; with no change, removed.
struct Damage {
    std::string name;
    std::string file;
    std::function<std::string(std::string)> change;
};

TEST_F(DamagedSettingsTest, AutomaticSavesLeaveDamagedFilesAsTheyWere) {
    const std::string main = "lexon.ini";
    const std::string one = "servers/one.test.ini";
    const std::string two = "servers/two.test.ini";
    const auto without = [](const char* key) {
        return [key](std::string text) { return Without(std::move(text), key); };
    };
    const auto replacing = [](const char* from, const char* to) {
        return [from, to](std::string text) { return Replaced(std::move(text), from, to); };
    };
    std::vector<Damage> damages;
    for (const char* key : {"[proxytype]", "[proxyadress]", "[proxyport]", "[proxyauth]",
                            "[proxylogin]", "[proxypassword]", "[servers]"})
        damages.push_back({key, main, without(key)});
    damages.push_back({"a truncated [servers] key", main, replacing("[servers]", "[serv")});
    for (const char* key : {"[caption]", "[address]", "[port]", "[utf8]", "[bases]"})
        damages.push_back({key, one, without(key)});
    damages.push_back({"an empty address", two, replacing("two.test\r\n", "\r\n")});
    damages.push_back({"two files with one address", two, replacing("two.test", "one.test")});
    damages.push_back(
        {"one file listed twice", main, [](std::string text) { return text + "one.test\r\n"; }});
    damages.push_back({"a byte 1A inside a value", one, replacing("One", "O\x1Ane")});
    damages.push_back({"a missing server file", two, nullptr});

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::filesystem::remove_all(base / "servers");
        std::filesystem::create_directories(base / "servers");
        StoreHealthy();
        const auto file = base.path() / damage.file;
        if (damage.change)
            WriteBytes(file, damage.change(ReadBytes(file)));
        else
            std::filesystem::remove(file);
        const auto before = Snapshot();
        window.transcript.clear();
        try {
            CurrentInfo = files.File2Info();
        } catch (const RuntimeError&) {
            // The record of the last good read stays in force.
        }

        FetchDatabaseList();
        FetchDatabaseList();
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(window.databases, (std::vector<std::string>{"All dics", "fresh \"Fresh\""}))
            << "the list still fills";
        std::size_t told = 0;
        for (std::size_t at = 0; (at = window.transcript.find(kNotSaved, at)) != std::string::npos;
             ++at)
            ++told;
        // With no server read there is no list to store, and nothing to tell.
        EXPECT_EQ(told, CurrentInfo.Servers.empty() ? 0u : 1u) << window.transcript;
    }
}

TEST_F(DamagedSettingsTest, AHealthyReadIsSavedWithTheFetchedList) {
    StoreHealthy();
    CurrentInfo = files.File2Info();
    FetchDatabaseList();
    EXPECT_EQ(window.transcript.find(kNotSaved), std::string::npos);
    EXPECT_EQ(files.File2Info().Servers[0].Bases, std::vector<std::string>{"fresh \"Fresh\""});
    EXPECT_EQ(files.File2Info().Servers[1].Bases, std::vector<std::string>{"other \"Other\""});
}

// What a server sends inside a database line must not split or end the stored file.
TEST_F(DamagedSettingsTest, DatabaseLinesAreStoredWithoutLineBreaksOrEndOfFile) {
    StoreHealthy();
    CurrentInfo = files.File2Info();
    Connect();
    client.DefDBClick();
    Receive(
        "110 2 databases present\r\nwn \"Word\x1ANet\"\r\njargon \"Ja\rrgon\"\r\n.\r\n"
        "250 ok\r\n");
    const std::vector<std::string> clean{"wn \"WordNet\"", "jargon \"Jargon\""};
    EXPECT_EQ(window.databases, (std::vector<std::string>{"All dics", clean[0], clean[1]}));
    EXPECT_EQ(files.File2Info().Servers[0].Bases, clean);
}

}  // namespace
}  // namespace lexon::test
