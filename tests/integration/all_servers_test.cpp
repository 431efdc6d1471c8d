// "All servers" on the program's sockets against two test dictds and a port where
// nothing listens: a block from each dictd, one "!" line, the summary; and the next
// look-up goes out on the connections already open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTest>
#include <string>

#include "support/fake_ports.h"
#include "support/peers.h"
#include "support/settings_fixture.h"
#include "ui/qt/qt_fan_out.h"

namespace lexon::test {
namespace {

// A loopback port that was free a moment ago: connecting there is refused.
std::uint16_t ClosedPort() {
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    return server.serverPort();
}

class AllServersTest : public SettingsFixture {
  protected:
    FakeWindow window;
    std::vector<std::string> errors;
    std::unique_ptr<QtFanOut> fanOut;

    void SetUp() override {
        if (DictdPort() == 0 || SecondDictdPort() == 0)
            GTEST_FAIL() << kDictdNotRunning;
        std::filesystem::create_directories(base / "servers");
        CurrentInfo = WholeInfo{};
        CurrentInfo.Proxy.ProxyType = "NONE";
        CurrentInfo.Servers = {{"First", "127.0.0.1", DictdPort(), false, {}},
                               {"Second", "127.0.0.1", SecondDictdPort(), false, {}},
                               {"Nobody", "127.0.0.1", ClosedPort(), false, {}}};
        for (const ServersRec& server : CurrentInfo.Servers)
            CurrentInfo.ServerNames.push_back(server.Address);
        fanOut = std::make_unique<QtFanOut>(window, files, [this](const auto& handler) {
            try {
                handler();
            } catch (const std::exception& e) {
                errors.push_back(e.what());
            }
        });
    }
    void TearDown() override {
        fanOut.reset();
        CurrentInfo = WholeInfo{};
    }

    bool LookUp(const std::string& word) {
        fanOut->Fan().LookUp(word);
        return QTest::qWaitFor([this] { return !fanOut->Fan().Running(); }, 10000);
    }
};

TEST_F(AllServersTest, EachDictdGivesABlockAndTheClosedPortOneLine) {
    ASSERT_TRUE(LookUp("apple")) << window.transcript;
    const std::string& text = window.transcript;
    const std::string first = "== First (127.0.0.1): 2 entries, ";
    const std::string second = "== Second (127.0.0.1): 2 entries, ";
    ASSERT_THAT(text, ::testing::HasSubstr(first));
    ASSERT_THAT(text, ::testing::HasSubstr(second));
    EXPECT_THAT(text, ::testing::HasSubstr("! Nobody (127.0.0.1): "));
    EXPECT_THAT(text, ::testing::EndsWith(" ms\r\n"));
    EXPECT_THAT(text, ::testing::HasSubstr("\r\n> 2 of 3 servers answered in "));
    // Each block holds its server's whole reply, up to its own status line.
    for (const std::string& header : {first, second}) {
        const std::string block = text.substr(text.find(header));
        EXPECT_LT(block.find("250 ok"), block.find("\r\n== ") == std::string::npos
                                            ? block.find("\r\n> ")
                                            : std::min(block.find("\r\n== "), block.find("\r\n> ")))
            << block;
    }
    EXPECT_EQ(errors, std::vector<std::string>{});

    // The dictds' connections stay open: the next look-up greets no one again.
    const std::size_t mark = text.size();
    ASSERT_TRUE(LookUp("lexicon")) << text;
    const std::string again = text.substr(mark);
    EXPECT_THAT(again, ::testing::HasSubstr("> 2 of 3 servers answered in "));
    EXPECT_THAT(again, ::testing::Not(::testing::HasSubstr("220 ")));
}

}  // namespace
}  // namespace lexon::test
