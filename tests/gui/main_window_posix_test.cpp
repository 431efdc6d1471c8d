// The main window where it reaches below Qt to POSIX calls: an attempt that hangs at a
// listener that never accepts, another copy's save held by a forked process, and
// SIGTERM.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <QTest>
#include <QTimer>

#include "support/hanging_listener.h"
#include "support/lock_holder.h"
#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "ui/app/termination.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/message_box.h"

namespace lexon::test {
namespace {

class MainWindowPosixTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}},
                       {"Other", "other.test", 2628, false, {"wn \"WordNet\"", "jargon \"J\""}}});
        Build();
    }
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : MessageBoxes::ShownBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

// An attempt still under way would otherwise connect, later, to the server that is no
// longer selected.
TEST_F(MainWindowPosixTest, PickingAnotherServerAbandonsAnAttemptUnderWay) {
    HangingListener listener;
    WholeInfo info = files.File2Info();
    info.Servers[0] = {"Hanging", "127.0.0.1", listener.Port(), false, {}};
    files.Info2File(info);
    ShowAndActivate();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_TRUE(form->Socket().Connecting());
    form->SRVs->setCurrentIndex(1);
    emit form->SRVs->activated(1);
    EXPECT_FALSE(form->Socket().Connecting());
    EXPECT_TRUE(
        form->TranscriptText().ends_with("< Connecting to Hanging ...\r\n< Exiting...\r\n"));
}

// Another copy of the program saves into the same folder and keeps at it: closing
// waits a while with the window answering, then asks whether to close anyway.
TEST_F(MainWindowPosixTest, CloseWhileAnotherCopySavesWaitsAnsweringThenAsks) {
    ShowAndActivate();
    // What the window keeps of its own (the text size, the words looked up) waits for
    // the lock as the settings do, and removes what a killed write left.
    QTest::keyClick(form->Edit1, Qt::Key_Plus, Qt::ControlModifier);
    form->Client().LookUp("cat");
    const std::filesystem::path leftover = base / "history.txt.4242-1-0badf00d.new";
    WriteBytes(leftover, "half written");
    const auto before = Snapshot();
    OtherCopyHoldingLock other(base.path());
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(100);
    MessageBoxes::SetNextAnswer(MsgResult::Ok);
    MessageBoxes::SetNextAnswer(MsgResult::No);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(BoxTexts()[0], "The settings are being saved by another copy of the program");
    EXPECT_EQ(MessageBoxes::ShownBoxes()[1].buttons, MsgButtons::YesNo);
    EXPECT_GT(ticks, 10) << "the window's events went on while it waited";
    EXPECT_EQ(Snapshot(), before);

    other.Release();
    ASSERT_TRUE(form->close());
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(ReadBytes(base / "view.ini").starts_with("Zoom=1\n"));
    EXPECT_EQ(ReadBytes(base / "history.txt"), "cat\n");
}

// SIGTERM, as a session's logout sends it, ends a program that waits for another
// copy's save at once, without saving.
TEST_F(MainWindowPosixTest, TerminationWhileWaitingForTheLockEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ShowAndActivate();
    EXPECT_EXIT(
        {
            CloseOnTerminate(*form);
            OtherCopyHoldingLock other(base.path());
            QTimer::singleShot(300, [] { ::raise(SIGTERM); });
            form->close();
            ::_exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
}  // namespace lexon::test
