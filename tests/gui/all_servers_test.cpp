// "All servers" in the main window: the last entry of the server list, the program's
// own, never written to the settings files (so never in Setup's list), and selected
// again after a restart. A look-up there shows each server's block and the summary;
// D and I are for one server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "support/main_window_fixture.h"
#include "support/peers.h"

namespace lexon::test {
namespace {

class AllServersWindowTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        if (DictdPort() == 0)
            GTEST_FAIL() << kDictdNotRunning;
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}},
                       // Port 1: nothing listens there, the attempt is refused.
                       {"Nobody", "localhost", 1, false, {}}});
        Build();
        ShowAndActivate();
    }
};

TEST_F(AllServersWindowTest, IsTheLastEntryNeverStoredAndRemembered) {
    ASSERT_EQ(form->SRVs->count(), 3);
    EXPECT_EQ(form->SRVs->itemText(2), "All servers");
    form->SRVs->setCurrentIndex(2);
    emit form->SRVs->activated(2);
    EXPECT_FALSE(form->DefDB->isEnabled());
    EXPECT_FALSE(form->DefInfo->isEnabled());

    form->LookUp("apple");
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return form->TranscriptText().find("servers answered in") != std::string::npos; },
        10000))
        << form->TranscriptText();
    const std::string text = form->TranscriptText();
    EXPECT_THAT(text, ::testing::HasSubstr("\r\n< apple\r\n"));
    EXPECT_THAT(text, ::testing::HasSubstr("== Test dictd (127.0.0.1): 2 entries, "));
    EXPECT_THAT(text, ::testing::HasSubstr("! Nobody (localhost): "));
    EXPECT_THAT(text, ::testing::HasSubstr("> 1 of 2 servers answered in "));

    // A raw line is one server's business.
    form->Edit1->setText("!SHOW SERVER");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_THAT(form->TranscriptText(), ::testing::EndsWith("pick one server for this\r\n"));

    ASSERT_TRUE(form->close());
    // The close saved the settings: with the two servers alone.
    EXPECT_EQ(files.File2Info().ServerNames, (std::vector<std::string>{"127.0.0.1", "localhost"}));
    for (const auto& [file, bytes] : SettingsSnapshot())
        EXPECT_THAT(bytes, ::testing::Not(::testing::HasSubstr("All servers"))) << file;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base / "servers"), {}), 2);
    EXPECT_THAT(ReadBytes(base / "view.ini"), ::testing::HasSubstr("Server=*\n"));
    Build();
    ShowAndActivate();
    EXPECT_EQ(form->SRVs->currentIndex(), 2);
    EXPECT_FALSE(form->DefDB->isEnabled());
}

// Finding words is one server's business too: the bar says so, also at Enter, instead
// of waiting for strategies that no server was asked for.
TEST_F(AllServersWindowTest, FindingWordsAsksForOneServer) {
    form->SRVs->setCurrentIndex(2);
    emit form->SRVs->activated(2);
    QTest::keyClick(form->Edit1, Qt::Key_M, Qt::ControlModifier);
    WordsBar& bar = form->FindWords();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.Strategies()->placeholderText(), "Pick one server to find words");
    QTest::keyClicks(bar.Field(), "tion");
    QTest::keyClick(bar.Field(), Qt::Key_Return);
    EXPECT_EQ(bar.Strategies()->placeholderText(), "Pick one server to find words");
    EXPECT_THAT(form->TranscriptText(), ::testing::Not(::testing::HasSubstr("! No server")));

    // Another pick while the bar is open asks that server.
    form->SRVs->setCurrentIndex(0);
    emit form->SRVs->activated(0);
    ASSERT_TRUE(QTest::qWaitFor([&bar] { return bar.Strategies()->count() > 0; }));
}

}  // namespace
}  // namespace lexon::test
