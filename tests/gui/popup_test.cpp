// The popup at the pointer: a look-up over a connection of its own with the
// transcript's links, nothing of it in the main window's transcript, its keys, and
// the selection's checks answered in it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <string>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "ui/main_window/main_window.h"
#include "ui/popup/popup_window.h"
#include "ui/qt/message_box.h"
#include "ui/transcript/transcript_pane.h"

namespace lexon::test {
namespace {

// SetUp writes one server entry on the local dictd port, builds and shows the main window, and
// waits until the server list is filled, so that every test starts with a server it can look up
// on.
class PopupTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}}});
        Build();
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->SRVs->count() > 0; }));
    }
    // The popup must already exist: each test calls PopupLookUp before it uses this, and the first
    // test asserts that the popup is not null.
    PopupWindow& Popup() { return *form->Popup(); }
    bool PopupShows(const std::string& text) {
        // The reply arrives from dictd asynchronously, so this polls the popup's text for up to
        // ten seconds rather than checking it once.
        return QTest::qWaitFor([&] { return Popup().Text().find(text) != std::string::npos; },
                               10000);
    }
    void ClickLink(const QString& text) {
        TranscriptPane* pane = Popup().Pane();
        QTextCursor cursor(pane->document());
        // The cursor goes two characters into the first match, so a click lands inside the link's
        // word and not on its edge. For "{dictionary}" it lands on the "i". It is then scrolled
        // into view so that cursorRect lies in the viewport.
        cursor.setPosition(static_cast<int>(pane->toPlainText().indexOf(text)) + 2);
        pane->setTextCursor(cursor);
        pane->ensureCursorVisible();
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, pane->cursorRect(cursor).center());
    }
};

TEST_F(PopupTest, ShowsTheDefinitionsWithLinksThatLookUpInThePopupAlone) {
    ASSERT_NE(DictdPort(), 0) << kDictdNotRunning;
    // This snapshot is compared after the link is followed, to show that neither popup look-up
    // wrote to the main window.
    const std::string transcript = form->TranscriptText();
    form->PopupLookUp("lexicon");
    ASSERT_NE(form->Popup(), nullptr);
    EXPECT_TRUE(Popup().isVisible()) << "shown before the reply";
    EXPECT_TRUE(Popup().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(Popup().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(Popup().windowTitle(), "Lexon: lexicon");
    ASSERT_TRUE(PopupShows("as in a {dictionary}.")) << Popup().Text();

    ClickLink("{dictionary}");
    EXPECT_EQ(Popup().windowTitle(), "Lexon: dictionary");
    EXPECT_TRUE(PopupShows("A book, or a server, that lists words")) << Popup().Text();
    // Following a link replaces the popup's text, so the first word's definitions are gone.
    EXPECT_EQ(Popup().Text().find("lexicon"), std::string::npos) << "the popup shows one word";

    // The main window's transcript and connection are untouched; its history has both.
    EXPECT_EQ(form->TranscriptText(), transcript);
    // The main window never connected: the popup's look-ups went over its own socket.
    EXPECT_FALSE(form->Socket().Active() || form->Socket().Connecting());
    // History lists the newest first, and it holds words looked up in the popup.
    EXPECT_EQ(form->RecentWords(2), (std::vector<QString>{"dictionary", "lexicon"}));

    // The next popup goes out on the connection held open.
    ASSERT_TRUE(Popup().Socket().Active());
    // ClosePopup reports whether it closed a shown popup, so a second call returns false.
    ASSERT_TRUE(form->ClosePopup());
    EXPECT_FALSE(form->ClosePopup()) << "closed already";
    form->PopupLookUp("server");
    EXPECT_TRUE(PopupShows("A program that waits for clients")) << Popup().Text();
    // No "Connecting" line appears because the socket held open by the earlier popup is reused.
    EXPECT_EQ(Popup().Text().find("Connecting"), std::string::npos) << Popup().Text();
    EXPECT_TRUE(MessageBoxes::ShownBoxes().empty());
}

TEST_F(PopupTest, EscOrAnotherWindowClosesItAndEnterShowsTheWordInTheMainWindow) {
    ASSERT_NE(DictdPort(), 0) << kDictdNotRunning;
    // The selection's blanks and line break fold into single spaces, so "  ice\ncream " is looked
    // up as "ice cream".
    form->PopupLookUp("  ice\ncream ");
    EXPECT_EQ(Popup().windowTitle(), "Lexon: ice cream");
    ASSERT_TRUE(PopupShows("A frozen sweet")) << Popup().Text();
    QTest::keyClick(Popup().Pane(), Qt::Key_Escape);
    EXPECT_FALSE(Popup().isVisible());
    EXPECT_EQ(form->TranscriptText().find("ice cream"), std::string::npos);

    // A click in another window closes it as well.
    form->PopupLookUp("ice cream");
    // The popup is made active first, so that activating the main window is what takes focus from
    // it and closes it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Popup()));
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Popup().isVisible(); }));

    // Enter in the pane and the Open button both hand the word to the main window, and each path
    // is checked.
    for (const bool button : {false, true}) {
        SCOPED_TRACE(button ? "Open in Lexon" : "Enter");
        // Clearing the transcript makes the search below match only this round's look-up.
        form->SetTranscriptText("");
        form->PopupLookUp("ice cream");
        if (button)
            QTest::mouseClick(Popup().OpenButton(), Qt::LeftButton);
        else
            QTest::keyClick(Popup().Pane(), Qt::Key_Return);
        EXPECT_FALSE(Popup().isVisible());
        EXPECT_TRUE(QTest::qWaitFor([this] {
            return form->TranscriptText().find("< ice cream\r\n") != std::string::npos &&
                   form->TranscriptText().find("A frozen sweet") != std::string::npos;
        })) << form->TranscriptText();
    }
}

// What the checks of a selection refuse is said in the popup, and nothing connects.
TEST_F(PopupTest, ASelectionThatCannotBeLookedUpIsAnsweredInThePopup) {
    const std::string refused =
        "! Cannot look up the selection: the word holds a line break or "
        "another control character\r\n";
    // A 1014-character word is under 1024 on its own but is refused, so the command built around
    // it must add more than ten bytes. The 10 MB case gets the same line.
    const struct {
        const char* name;
        QString selected;
        std::string shows;
    } cases[] = {
        {"escape sequence", "apple\x1B[2J", refused},
        {"NUL", QString::fromStdString(std::string("app\0le", 6)), refused},
        {"over a command line", QString(1014, 'w'),
         "! Not sent: a command line may hold at most 1024 bytes\r\n"},
        {"10 MB", QString(10 << 20, 'w'),
         "! Not sent: a command line may hold at most 1024 bytes\r\n"},
        {"only blanks", " \n\t ", "! Nothing is selected to look up\r\n"},
    };
    const std::string transcript = form->TranscriptText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->PopupLookUp(c.selected);
        EXPECT_TRUE(Popup().isVisible());
        EXPECT_EQ(Popup().Text(), c.shows);
        // With no word accepted, the title stays bare and carries no word.
        EXPECT_EQ(Popup().windowTitle(), "Lexon");
        EXPECT_FALSE(Popup().Socket().Connecting() || Popup().Socket().Active());
    }
    EXPECT_EQ(form->TranscriptText(), transcript);
    // Refused selections are not added to the history.
    EXPECT_TRUE(form->RecentWords().empty());
}

// A server that refuses the connection gives a "!" line in the popup: a box would take
// the keys from the program being read.
TEST_F(PopupTest, AFailedConnectionIsALineInThePopup) {
    // The only server is moved to port 1, and FormActivate rereads the settings so the next
    // look-up tries that port.
    WholeInfo info = files.File2Info();
    info.Servers[0].Port = 1;
    files.Info2File(info);
    form->FormActivate();
    form->PopupLookUp("apple");
    EXPECT_TRUE(PopupShows("! Not sent, no connection: \"apple\"")) << Popup().Text();
    // The first "!" line must be followed by another "!" line.
    EXPECT_TRUE(PopupShows("\r\n! ")) << Popup().Text();
    EXPECT_TRUE(MessageBoxes::ShownBoxes().empty());
    EXPECT_EQ(form->TranscriptText().find("apple"), std::string::npos);
}

// Another server selected in the main window: the popup's connection to the old one
// is not used for the next look-up.
TEST_F(PopupTest, AnotherServerSelectedIsAskedNext) {
    ASSERT_NE(DictdPort(), 0) << kDictdNotRunning;
    form->PopupLookUp("server");
    ASSERT_TRUE(PopupShows("A program that waits")) << Popup().Text();
    WholeInfo info = files.File2Info();
    info.ServerNames.push_back("localhost");
    info.Servers.push_back({"Closed", "localhost", 1, false, {}});
    files.Info2File(info);
    form->FormActivate();
    // The index is set and SRVsChange is then called, so the window acts on the new choice before
    // the next look-up.
    form->SRVs->setCurrentIndex(1);
    form->SRVsChange();
    form->PopupLookUp("server");
    // The popup's open connection to dictd is not reused: the look-up goes to port 1 and fails
    // there.
    EXPECT_TRUE(PopupShows("! Not sent, no connection: \"server\"")) << Popup().Text();
}

}  // namespace
}  // namespace lexon::test
