// What the main window keeps in view.ini between runs: the server and database
// selected and its own place and size, also across Setup; a file that is damaged, or
// no small regular file at all, gives the defaults and never holds up the start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "support/special_files.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/message_box.h"

namespace lexon::test {
namespace {

class WindowMemoryTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}},
                       {"Other", "other.test", 2628, false, {"wn \"WordNet\"", "jargon \"J\""}}});
        Start();
    }
    void Start() {
        Build();
        ShowAndActivate();
    }
    // Closed as the user closes it, then started again.
    void Restart() {
        ASSERT_TRUE(form->close());
        Start();
    }
    void PickServer(int index) {
        form->SRVs->setCurrentIndex(index);
        emit form->SRVs->activated(index);
    }
    std::string ViewFile() const { return ReadBytes(base / "view.ini"); }
};

TEST_F(WindowMemoryTest, ARestartKeepsServerDatabaseAndGeometry) {
    PickServer(1);
    form->DBs->setCurrentIndex(2);
    // A size and place that this screen shows whole, and that holds the controls in the
    // fonts at hand (Wine's measure wider).
    const QRect screen = form->screen()->availableGeometry();
    const QSize size = (screen.size() - QSize(100, 100)).expandedTo(form->minimumSize());
    form->resize(size);
    form->move(screen.topLeft() + QPoint(40, 30));
    const QRect geometry = form->geometry();
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(form->SRVs->currentText(), "Other");
    EXPECT_EQ(form->DBs->currentText(), "jargon \"J\"");
    EXPECT_EQ(form->size(), size);
    EXPECT_EQ(form->geometry(), geometry);

    // A maximised window comes back maximised, and keeps the size it returns to.
    form->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->isMaximized(); }));
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(form->isMaximized());
    ASSERT_TRUE(form->close());
    EXPECT_NE(ViewFile().find("Geometry=" + std::to_string(geometry.x()) + "," +
                              std::to_string(geometry.y()) + "," + std::to_string(size.width()) +
                              "," + std::to_string(size.height()) + "\nMaximized=1\n"),
              std::string::npos)
        << ViewFile();
}

// Setup's OK and Cancel alike leave the server that was selected, unless it is gone.
TEST_F(WindowMemoryTest, AfterSetupTheServerStaysSelectedUnlessItWasRemoved) {
    PickServer(1);
    form->DBs->setCurrentIndex(1);
    const auto setup = [this](bool remove) {
        QTimer::singleShot(0, [remove] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* servers = dialog->findChild<QComboBox*>("Server");
            if (remove) {
                servers->setCurrentIndex(2);
                emit servers->activated(2);
                MessageBoxes::SetNextAnswer(MsgResult::Yes);  // "Are you sure to delete entry?"
                QTest::mouseClick(dialog->findChild<QPushButton*>("AddDel"), Qt::LeftButton);
            }
            QTest::mouseClick(dialog->findChild<QPushButton*>(remove ? "OK" : "Exit"),
                              Qt::LeftButton);
        });
        QTest::mouseClick(form->Setup, Qt::LeftButton);
    };
    setup(false);
    EXPECT_EQ(form->SRVs->currentText(), "Other");
    EXPECT_EQ(form->DBs->currentText(), "wn \"WordNet\"");
    setup(true);
    ASSERT_EQ(form->SRVs->count(), 2);
    EXPECT_EQ(form->SRVs->currentIndex(), 0);
    EXPECT_EQ(form->DBs->currentIndex(), 0);
}

TEST_F(WindowMemoryTest, AnythingButASmallGoodFileGivesTheDefaults) {
    PickServer(1);
    form->resize(1000, 700);
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_EQ(form->SRVs->currentIndex(), 1);
    const std::string good = ViewFile();
    const QSize normal = [this] {
        WriteBytes(base / "view.ini", "");
        Start();
        return form->size();
    }();
    ASSERT_NE(normal, QSize(1000, 700));

    const std::filesystem::path view = base / "view.ini";
    std::vector<SpecialFile> rows = {
        {"a line that is no key",
         [](const auto& at) { WriteBytes(at, "Server=other.test\nnonsense\n"); }},
        {"a size that is no number",
         [](const auto& at) { WriteBytes(at, "Server=other.test\nGeometry=1,2,x,4\n"); }},
        {"a key twice",
         [](const auto& at) { WriteBytes(at, "Server=other.test\nServer=other.test\n"); }},
        {"over 64 KiB",
         [](const auto& at) {
             WriteBytes(at, "Server=other.test\n" + std::string(64 * 1024, '\n'));
         }},
    };
    for (SpecialFile& special : SpecialFiles())
        rows.push_back(std::move(special));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        form.reset();
        std::filesystem::remove(view);
        row.lay(view);
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(form->SRVs->currentIndex(), 0);
        EXPECT_EQ(form->size(), normal);
    }
    form.reset();
    std::filesystem::remove(view);
    WriteBytes(view, good);
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(form->SRVs->currentIndex(), 1) << "the same file as a regular one is read";
}

// A remembered place and size that this screen cannot show (another monitor's, another
// scale's, a hand-edited file's) comes back inside the screen, and never smaller than
// the window's controls need.
TEST_F(WindowMemoryTest, ARestoredWindowStaysOnTheScreenAndHoldsItsControls) {
    const QSize least = form->size();
    const QRect screen = form->screen()->availableGeometry();
    const struct {
        const char* name;
        QRect remembered;
        bool sizeKept;
    } rows[] = {
        {"larger than the screen", {screen.topLeft(), screen.size() * 3}, false},
        {"far larger", {0, 0, 100000, 100000}, false},
        {"mostly off the screen",
         {screen.right() - 60, screen.bottom() - 40, least.width(), least.height()},
         true},
        {"smaller than its controls", {screen.x() + 10, screen.y() + 10, 100, 80}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        form.reset();
        const QRect& r = row.remembered;
        WriteBytes(base / "view.ini", "Geometry=" + std::to_string(r.x()) + "," +
                                          std::to_string(r.y()) + "," + std::to_string(r.width()) +
                                          "," + std::to_string(r.height()) + "\n");
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_TRUE(screen.contains(form->geometry()));
        EXPECT_GE(form->width(), least.width());
        EXPECT_GE(form->height(), least.height());
        if (row.sizeKept) {
            EXPECT_EQ(form->size(), r.size());
        }
        // What is written back at close is what was shown.
        const QRect shown = form->geometry();
        ASSERT_TRUE(form->close());
        EXPECT_NE(ViewFile().find("Geometry=" + std::to_string(shown.x()) + "," +
                                  std::to_string(shown.y()) + "," + std::to_string(shown.width()) +
                                  "," + std::to_string(shown.height()) + "\n"),
                  std::string::npos)
            << ViewFile();
    }
}

// The text size is written once the wheel rests, not at every notch, and at close.
TEST_F(WindowMemoryTest, ZoomIsWrittenOnceTheWheelRests) {
    const std::string before = ViewFile();
    for (int notch = 0; notch < 3; ++notch) {
        QWheelEvent wheel(QPointF(10, 10), form->Memo1->viewport()->mapToGlobal(QPointF(10, 10)),
                          QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->Memo1->viewport(), &wheel);
    }
    EXPECT_EQ(ViewFile(), before) << "nothing written while the wheel turns";
    EXPECT_TRUE(QTest::qWaitFor([this] { return ViewFile().starts_with("Zoom=3\n"); }));

    QTest::keyClick(form->Edit1, Qt::Key_Minus, Qt::ControlModifier);
    ASSERT_TRUE(form->close());
    EXPECT_TRUE(ViewFile().starts_with("Zoom=2\n")) << ViewFile();
}

}  // namespace
}  // namespace lexon::test
