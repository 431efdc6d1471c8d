// Reading lexon.ini and the server files: the line rules, the forward-only key search
// with its warnings, the server list and database lines, and the errors that stop a read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "support/settings_fixture.h"

namespace lexon::test {
namespace {

// Gives the warning text expected for a key missing from lexon.ini; Warn("[servers]") yields
// "Corrupt file lexon.ini. No [servers] key!".
std::string Warn(const std::string& key) {
    return "Corrupt file lexon.ini. No " + key + " key!";
}

// Keeps the order of keys, since the recorded warnings are compared as an ordered vector.
std::vector<std::string> Warnings(std::initializer_list<const char*> keys) {
    std::vector<std::string> out;
    for (const char* key : keys)
        out.push_back(Warn(key));
    return out;
}

// All six proxy keys come in the order the reader searches for them, each with a value and an
// empty line, so cases can begin at [servers] with no key warnings.
const std::string kProxyKeys =
    Lines({"[proxytype]", "NONE", "", "[proxyadress]", "", "", "[proxyport]", "", "", "[proxyauth]",
           "NO", "", "[proxylogin]", "", "", "[proxypassword]", "", ""});

// Builds a server file: caption, address, port and utf8, each followed by an empty line, then
// [bases] and one CR LF ended line per database.
std::string Server(std::string_view caption, std::string_view address, std::string_view port,
                   std::string_view utf8, std::initializer_list<std::string_view> bases) {
    std::string out = Lines({"[caption]", caption, "", "[address]", address, "", "[port]", port, "",
                             "[utf8]", utf8, "", "[bases]"});
    for (auto base : bases)
        out += std::string(base) + "\r\n";
    return out;
}

// Builds database lists of tens of thousands of lines for the size limits.
std::string Repeated(const std::string& line, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += line;
    return out;
}

// This warning is expected when a stored database list passes either limit. Only the start of that
// list is kept, and the read goes on.
std::string ListTooLong(const std::string& name) {
    return "Corrupt server file " + name +
           ".ini. Its database list is longer than 4 MiB or 65,536 lines; only its start is "
           "read!";
}

// main holds the bytes of lexon.ini; each pair in servers is written as servers/<name>.ini.
struct ReaderCase {
    const char* name;
    std::string main;
    std::vector<std::pair<std::string, std::string>> servers;
    std::vector<std::string> warnings;
    std::string error;  // empty: the read succeeds
    // check runs only when the read succeeds; cases that expect an error pass nullptr.
    std::function<void(const WholeInfo&)> check;
};

std::vector<ReaderCase> Cases() {
    return {
        {"complete file",
         Lines({"[proxytype]",  "SOCKS5",    "",         "[proxyadress]",   "proxy.example", "",
                "[proxyport]",  "1080",      "",         "[proxyauth]",     "YES",           "",
                "[proxylogin]", "joe",       "",         "[proxypassword]", "secret",        "",
                "[servers]",    "a.example", "b.example"}),
         {{"a.example", Server("Alpha", "a.example", "2628", "true", {"wn WordNet", "", "jargon"})},
          {"b.example", Server("Beta", "b.example", "2629", "false", {})}},
         {},
         "",
         [](const WholeInfo& info) {
             EXPECT_EQ(info.Proxy.ProxyType, "SOCKS5");
             EXPECT_EQ(info.Proxy.ProxyAddress, "proxy.example");
             EXPECT_EQ(info.Proxy.ProxyPort, "1080");
             EXPECT_EQ(info.Proxy.ProxyAuth, "YES");
             EXPECT_EQ(info.Proxy.ProxyLogin, "joe");
             EXPECT_EQ(info.Proxy.ProxyPassword, "secret");  // an old file's clear password
             EXPECT_EQ(info.ServerNames, (std::vector<std::string>{"a.example", "b.example"}));
             ASSERT_EQ(info.Servers.size(), 2u);
             EXPECT_EQ(
                 info.Servers[0],
                 (ServersRec{"Alpha", "a.example", 2628, true, {"wn WordNet", "", "jargon"}}));
             // A [bases] key with no lines after it still reads as one empty database line.
             EXPECT_EQ(info.Servers[1], (ServersRec{"Beta", "b.example", 2629, false, {""}}));
         }},
        {"empty main file",
         "",
         {},
         Warnings({"[proxytype]", "[proxyadress]", "[proxyport]", "[proxyauth]", "[proxylogin]",
                   "[proxypassword]", "[servers]"}),
         "",
         [](const WholeInfo& info) { EXPECT_EQ(info, WholeInfo{}); }},
        {"LF line ends read as one line",
         "[proxytype]\nNONE\n\n[servers]\nx\n",
         {},
         Warnings({"[proxytype]", "[proxyadress]", "[proxyport]", "[proxyauth]", "[proxylogin]",
                   "[proxypassword]", "[servers]"}),
         "",
         [](const WholeInfo& info) { EXPECT_TRUE(info.ServerNames.empty()); }},
        {"missing key: it and every later key are missing",
         Lines({"[proxytype]", "HTTP", "[proxyadress]", "host", "[proxyauth]", "NO", "[proxylogin]",
                "joe", "[servers]", "a"}),
         {},
         Warnings({"[proxyport]", "[proxyauth]", "[proxylogin]", "[proxypassword]", "[servers]"}),
         "",
         [](const WholeInfo& info) {
             EXPECT_EQ(info.Proxy.ProxyType, "HTTP");
             EXPECT_EQ(info.Proxy.ProxyAddress, "host");
             // [proxyauth] is in the file, yet it reads empty: the failed search for [proxyport]
             // ran to the end, so every later key is missing too.
             EXPECT_EQ(info.Proxy.ProxyAuth, "");
             EXPECT_EQ(info.Proxy.ProxyLogin, "");
             EXPECT_TRUE(info.ServerNames.empty());
         }},
        {"keys out of order are searched forward only",
         Lines({"[proxytype]", "NONE", "[proxyport]", "8080", "[proxyadress]", "host",
                "[proxyauth]", "NO", "[proxylogin]", "", "[proxypassword]", "", "[servers]"}),
         {},
         Warnings({"[proxyport]", "[proxyauth]", "[proxylogin]", "[proxypassword]", "[servers]"}),
         "",
         [](const WholeInfo& info) {
             EXPECT_EQ(info.Proxy.ProxyAddress, "host");
             // "8080" comes before [proxyadress]. Once the reader has passed it, it never looks
             // back, so the port reads empty and warns.
             EXPECT_EQ(info.Proxy.ProxyPort, "");
         }},
        {"a value line that looks like a key is a value",
         Lines({"[proxytype]", "NONE", "[proxyadress]", "", "[proxyport]", "", "[proxyauth]", "",
                "[proxylogin]", "[servers]", "[proxypassword]", "", "[servers]", "a"}),
         {{"a", Server("A", "a", "1", "false", {})}},
         {},
         "",
         [](const WholeInfo& info) {
             // A value line is taken as it stands, even "[servers]", so the later search finds the
             // real [servers] key.
             EXPECT_EQ(info.Proxy.ProxyLogin, "[servers]");
             EXPECT_EQ(info.ServerNames, std::vector<std::string>{"a"});
         }},
        {"server list: empty lines skipped, key-like lines are names, nothing after is needed",
         kProxyKeys + Lines({"[servers]", "", "a", "", "[bases]", "", ""}),
         {{"a", Server("A", "a", "1", "false", {})},
          {"[bases]", Server("B", "b", "2", "false", {})}},
         {},
         "",
         [](const WholeInfo& info) {
             // "[bases]" under [servers] is a server name with its own file, servers/[bases].ini.
             EXPECT_EQ(info.ServerNames, (std::vector<std::string>{"a", "[bases]"}));
         }},
        {"[servers] as the last line",
         kProxyKeys + "[servers]",
         {},
         {},
         "",
         [](const WholeInfo& info) { EXPECT_TRUE(info.Servers.empty()); }},
        {"upper-casing and fixed capacities",
         Lines({"[proxytype]", "socks5 and more", "[proxyadress]", "a-host-name-of-25-chars",
                "[proxyport]", "123456789012", "[proxyauth]", "yes\xE9", "[proxylogin]",
                "a login that is long and kept whole", "[proxypassword]", "", "[servers]"}),
         {},
         {},
         "",
         [](const WholeInfo& info) {
             // The type and auth values are upper-cased and cut to fixed lengths: type to 10
             // ("SOCKS5 AND"), address to 20 characters, port to 10. The login is kept whole, and
             // byte E9 is upper-cased to C9.
             EXPECT_EQ(info.Proxy.ProxyType, "SOCKS5 AND");
             EXPECT_EQ(info.Proxy.ProxyAddress, "a-host-name-of-25-ch");
             EXPECT_EQ(info.Proxy.ProxyPort, "1234567890");
             EXPECT_EQ(info.Proxy.ProxyAuth, "YES\xC9");
             EXPECT_EQ(info.Proxy.ProxyLogin, "a login that is long and kept whole");
         }},
        {"a lone LF is text, CR alone ends a line, 1A ends the data",
         "[proxytype]\rnone\r[proxyadress]\r\nho\nst\r[proxyport]\r\n\r\n[proxyauth]\r\r"
         "[proxylogin]\r\r[proxypassword]\r\r\x1A[servers]\r\na\r\n",
         {},
         Warnings({"[servers]"}),
         "",
         [](const WholeInfo& info) {
             // CR alone ends a line and "none" is upper-cased. A lone LF stays inside the value,
             // and the 1A byte ends the data, so [servers] after it is never seen.
             EXPECT_EQ(info.Proxy.ProxyType, "NONE");
             EXPECT_EQ(info.Proxy.ProxyAddress, "ho\nst");
             EXPECT_TRUE(info.ServerNames.empty());
         }},
        {"server values: port forms, utf8 only for exactly true, bases to the end",
         kProxyKeys + Lines({"[servers]", "a", "b", "c"}),
         {{"a", Server("A", "a", " 2628", "True", {"x", "", "y", ""})},
          {"b", Server("B", "b", "$A44", "true", {})},
          {"c", Lines({"[caption]", "C", "[address]", "c", "[port]", "70000"})}},
         Warnings({"[utf8]", "[bases]"}),
         "",
         [](const WholeInfo& info) {
             ASSERT_EQ(info.Servers.size(), 3u);
             // A leading space is accepted in the port, utf8 is true only for exactly "true", and
             // empty base lines are kept through to the end of the file.
             EXPECT_EQ(info.Servers[0], (ServersRec{"A", "a", 2628, false, {"x", "", "y", ""}}));
             // "$A44" is read as hexadecimal: 10*256 + 4*16 + 4 = 2628.
             EXPECT_EQ(info.Servers[1], (ServersRec{"B", "b", 2628, true, {""}}));
             // 70000 wraps to 70000 - 65536 = 4464. The missing [utf8] and [bases] keys give false
             // and one empty base, along with the two warnings.
             EXPECT_EQ(info.Servers[2], (ServersRec{"C", "c", 4464, false, {""}}));
         }},
        {"an empty or a repeated address warns, naming the file",
         kProxyKeys + Lines({"[servers]", "a", "b", "c", "b"}),
         {{"a", Server("A", "", "1", "false", {})},
          {"b", Server("B", "x", "2", "false", {})},
          {"c", Server("C", "x", "3", "false", {})}},
         {"Corrupt server file a.ini. Its address is empty!",
          "Corrupt server file c.ini. Its address x is that of another server!",
          "Corrupt server file b.ini. Its address x is that of another server!"},
         "",
         [](const WholeInfo& info) {
             // These warnings drop no entry: "b" listed twice gives four servers, and c, which
             // repeats b's address, is still read.
             ASSERT_EQ(info.Servers.size(), 4u);
             EXPECT_EQ(info.Servers[2].Caption, "C");
         }},
        {"a port that does not convert stops the read",
         kProxyKeys + Lines({"[servers]", "a"}),
         {{"a", Server("A", "a", "2628 ", "false", {})}},
         {},
         "'2628 ' is not a valid integer value",
         nullptr},
        {"a server file without [caption] warns, then fails on the empty port",
         kProxyKeys + Lines({"[servers]", "a"}),
         {{"a", Lines({"[address]", "a", "[port]", "2628"})}},
         Warnings({"[caption]", "[address]", "[port]"}),
         "'' is not a valid integer value",
         nullptr},
        {"missing main file", "", {}, {}, "File not found", nullptr},
        {"missing server file",
         kProxyKeys + Lines({"[servers]", "a", "b"}),
         {{"a", Server("A", "a", "1", "false", {})}},
         {},
         "File not found",
         nullptr},
        {"a server name that would leave the servers folder",
         kProxyKeys + Lines({"[servers]", "../lexon"}),
         {},
         {},
         "The server address \"../lexon\" cannot name a file in the servers folder",
         nullptr},
        // Such an address reads, but OK in Setup could not save it.
        {"an address that the system cannot store as a file name",
         kProxyKeys + Lines({"[servers]", "v6"}),
         {{"v6", Server("V6", "::1", "2628", "false", {})}},
         SystemFileNameRules() == FileNameRules::Windows
             ? std::vector<std::string>{"Corrupt server file v6.ini. Its address ::1 cannot "
                                        "name a file on Windows!"}
             : std::vector<std::string>{},
         "",
         [](const WholeInfo& info) { EXPECT_EQ(info.Servers[0].Address, "::1"); }},
        // A stored list is held to what a server may send as one: what fits is read.
        {"a database list of exactly 65,536 lines",
         kProxyKeys + Lines({"[servers]", "a"}),
         {{"a", Server("A", "a", "1", "false", {}) + Repeated("d\r\n", 65536)}},
         {},
         "",
         [](const WholeInfo& info) { EXPECT_EQ(info.Servers[0].Bases.size(), 65536u); }},
        {"a database list over 65,536 lines",
         kProxyKeys + Lines({"[servers]", "a", "b"}),
         {{"a", Server("A", "a", "1", "false", {}) + Repeated("d\r\n", 65537)},
          {"b", Server("B", "b", "2", "false", {"kept"})}},
         {ListTooLong("a")},
         "",
         [](const WholeInfo& info) {
             // Exactly 65,536 lines are kept from a; the next server's list is then read in full.
             EXPECT_EQ(info.Servers[0].Bases, std::vector<std::string>(65536, "d"));
             EXPECT_EQ(info.Servers[1].Bases, std::vector<std::string>{"kept"});
         }},
        {"a database list over 4 MiB",
         kProxyKeys + Lines({"[servers]", "a"}),
         {{"a", Server("A", "a", "1", "false", {}) +
                    Repeated(std::string((1 << 20) - 2, 'm') + "\r\n", 5)}},
         {ListTooLong("a")},
         "",
         [](const WholeInfo& info) {
             // Each line is (1<<20)-2 bytes plus CR LF, so it takes 1 MiB. Four lines reach 4 MiB
             // and the fifth is dropped.
             EXPECT_EQ(info.Servers[0].Bases,
                       std::vector<std::string>(4, std::string((1 << 20) - 2, 'm')));
         }},
    };
}

class SettingsReaderTest : public SettingsFixture {};

// Which addresses a new entry may have: its file must be storable on the system.
TEST(ServerFileNameTest, EachSystemRefusesWhatItCannotStore) {
    struct Row {
        std::string address;
        bool posix;
        bool windows;
    };
    // Slashes, control bytes, NUL, "." and ".." are refused on both systems. Windows also refuses
    // <>:"|?*, a trailing dot or space, and CON, PRN, AUX, NUL, COM1-9 and LPT1-9 in any case or
    // with an extension, while COM10, com0 and lpt pass.
    const Row rows[] = {
        {"dict.org", true, true},
        {"192.0.2.1", true, true},
        {"console.example", true, true},
        {"dict.con", true, true},
        {"com0", true, true},
        {"COM10", true, true},
        {"lpt", true, true},
        {"a.b c", true, true},
        {"::1", true, false},
        {"fe80::1", true, false},
        {"a<b", true, false},
        {"a>b", true, false},
        {"a:b", true, false},
        {"a\"b", true, false},
        {"a|b", true, false},
        {"a?b", true, false},
        {"a*b", true, false},
        {"dict.org.", true, false},
        {"dict.org ", true, false},
        {"CON", true, false},
        {"con", true, false},
        {"Prn", true, false},
        {"aux", true, false},
        {"NUL.example", true, false},
        {"nul.tar.gz", true, false},
        {"COM1", true, false},
        {"com9.txt", true, false},
        {"LPT1", true, false},
        {"lpt9.example", true, false},
        {"a/b", false, false},
        {"a\\b", false, false},
        {"tab\there", false, false},
        {std::string("a\0b", 3), false, false},
        {".", false, false},
        {"..", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        EXPECT_EQ(IsPlainServerFileName(row.address, FileNameRules::Posix), row.posix);
        EXPECT_EQ(IsPlainServerFileName(row.address, FileNameRules::Windows), row.windows);
    }
}

TEST_F(SettingsReaderTest, Cases) {
    for (const ReaderCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        RecordingNotifier warnings;
        SettingsFiles reader(folder.path(), warnings, protector);
        // The case is picked by its name string; that case is left without lexon.ini.
        if (std::string(c.name) != "missing main file")
            WriteBytes(folder / "lexon.ini", c.main);
        // The servers folder is made even when no server file is written, because a missing folder
        // is an error of its own.
        std::filesystem::create_directories(folder / "servers");
        for (const auto& [name, bytes] : c.servers)
            WriteBytes(folder.path() / "servers" / (name + ".ini"), bytes);

        // A successful read must not be marked as failed; a failing one must throw exactly the
        // expected message and be marked as failed.
        if (c.error.empty()) {
            WholeInfo info = reader.File2Info();
            EXPECT_FALSE(reader.LastReadFailed());
            c.check(info);
        } else {
            try {
                reader.File2Info();
                ADD_FAILURE() << "read succeeded";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.what(), c.error);
            }
            EXPECT_TRUE(reader.LastReadFailed());
        }
        // Warnings are compared even when the read throws, so those given before the error must
        // match too.
        EXPECT_EQ(warnings.warnings, c.warnings);
        // A read is imperfect when it gave any warning or ended in an error.
        EXPECT_EQ(reader.LastReadImperfect(), !c.error.empty() || !c.warnings.empty());
    }
}

// With lexon.ini listing a server but no servers folder, the read must throw InOutError naming
// that folder.
TEST_F(SettingsReaderTest, MissingServersFolderIsAnInvalidFilename) {
    WriteMain(kProxyKeys + Lines({"[servers]", "a"}));
    try {
        files.File2Info();
        FAIL() << "read succeeded";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.what(), "Invalid filename: " + (base / "servers").string());
    }
}

TEST_F(SettingsReaderTest, FailedReadIsForgottenAfterAGoodOne) {
    // The first read is expected to throw and be recorded as failed; the good read that follows
    // must clear the flag.
    EXPECT_THROW(files.File2Info(), InOutError);
    EXPECT_TRUE(files.LastReadFailed());
    WriteMain(kProxyKeys + "[servers]\r\n");
    files.File2Info();
    EXPECT_FALSE(files.LastReadFailed());
}

}  // namespace
}  // namespace lexon::test
