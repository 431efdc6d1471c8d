// The main window on a temporary settings folder and the test dictd: its layout, the
// activation sequence, switching servers, the input line's keys and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHostAddress>
#include <QKeyEvent>
#include <QMenu>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/message_box.h"

namespace lexon::test {
namespace {

class MainWindowTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}},
                       {"Other", "other.test", 2628, false, {"wn \"WordNet\"", "jargon \"J\""}}});
        Build();
    }

    bool ConnectToDictd() {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        return QTest::qWaitFor([this] {
            return form->Socket().Active() &&
                   form->TranscriptText().find("220 ") != std::string::npos;
        });
    }
    std::vector<std::string> Items(QComboBox* box) {
        std::vector<std::string> items;
        for (int i = 0; i < box->count(); ++i)
            items.push_back(box->itemText(i).toStdString());
        return items;
    }
    // Before the first activation: a connection to a server that never answers, one
    // look-up recorded in the history and a database list awaited, so that what the
    // activation resets shows.
    void LeaveStateBehind() {
        ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
        QtSocket& socket = form->Socket();
        socket.SetHost("127.0.0.1");
        socket.SetPort(silent.serverPort());
        socket.Open();
        ASSERT_TRUE(QTest::qWaitFor([&socket] { return socket.Active(); }));
        form->Edit1->setText("old");
        form->Client().Button2Click();
        form->Client().DefDBClick();
        ASSERT_EQ(form->Client().History()[5], "old");
        ASSERT_EQ(form->Client().CommandState(), Awaited::Definitions) << "the first awaited";
    }
    QTcpServer silent;

    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : MessageBoxes::ShownBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(MainWindowTest, LayoutAtNinetySixDpi) {
    const struct {
        QWidget* widget;
        QRect geometry;
        const char* hint;
    } controls[] = {
        {form->Labels1, {515, 301, 17, 13}, ""},
        {form->Button1, {360, 294, 60, 25}, "Connect/Disconnect"},
        {form->Edit1, {8, 294, 281, 21}, "Type search word here"},
        {form->DBs, {152, 325, 335, 21}, "Database List"},
        {form->Setup, {424, 294, 60, 25}, "Setup"},
        {form->Button2, {296, 294, 60, 25}, ""},
        {form->Memo1, {8, 8, 523, 281}, ""},
        {form->SRVs, {8, 325, 139, 21}, "Server List"},
        {form->DefDB, {492, 327, 21, 17}, "Define Databases"},
        {form->DefInfo, {516, 327, 21, 17}, "Database Info"},
    };
    ASSERT_EQ(form->logicalDpiX(), 96) << "the values below are those of 96 dpi";
    for (const auto& c : controls) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        EXPECT_EQ(c.widget->geometry(), c.geometry);
        EXPECT_EQ(c.widget->toolTip().toStdString(), c.hint);
    }
    EXPECT_EQ(form->windowTitle().toStdString(), "Lexon Client");
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_TRUE(form->windowIcon().availableSizes().contains(QSize(32, 32)));
    for (QPushButton* b : {form->Button1, form->Button2, form->Setup, form->DefDB, form->DefInfo}) {
        EXPECT_FALSE(b->isDefault() || b->autoDefault());
        EXPECT_EQ(b->font().bold(), b == form->Setup || b == form->DefDB || b == form->DefInfo);
    }
    EXPECT_EQ(form->Labels1->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(form->Labels1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(form->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(form->Memo1->isReadOnly());
    EXPECT_FALSE(form->SRVs->isEditable() || form->DBs->isEditable());
    EXPECT_EQ(Items(form->DBs), std::vector<std::string>{"All dics"});
    EXPECT_EQ(form->DBs->currentIndex(), -1);

    // The focus starts in the input line, so the first word typed is not lost; the Tab
    // chain goes on from there.
    ShowAndActivate();
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
    std::vector<std::string> chain;
    for (int i = 0; i < 9; ++i) {
        chain.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(chain, (std::vector<std::string>{"Edit1", "Button2", "Setup", "SRVs", "DBs", "DefDB",
                                               "DefInfo", "Memo1", "Button1"}));
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1) << "back to the start";

    // The menu bar takes its own height above the client area; the window grows by it.
    const int bar = form->Menus().height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(form->Menus().geometry(), QRect(0, 0, 539, bar));
    EXPECT_EQ(form->size(), QSize(539, 348 + bar));
    EXPECT_EQ(form->Memo1->mapTo(form.get(), QPoint(0, 0)), QPoint(8, 8 + bar));

    // Growing the window stretches the transcript and keeps the rest on its edges.
    form->resize(form->width() + 100, form->height() + 50);
    EXPECT_EQ(form->Memo1->geometry(), QRect(8, 8, 623, 331));
    EXPECT_EQ(form->Button1->geometry(), QRect(360, 344, 60, 25));
    EXPECT_EQ(form->Labels1->geometry(), QRect(615, 351, 17, 13));
}

TEST_F(MainWindowTest, FirstActivationRebuildsTheClientState) {
    DictClient& client = form->Client();
    ASSERT_NO_FATAL_FAILURE(LeaveStateBehind());
    ShowAndActivate();

    EXPECT_EQ(Items(form->SRVs), (std::vector<std::string>{"Test dictd", "Other", "All servers"}));
    EXPECT_EQ(form->SRVs->currentIndex(), 0);
    EXPECT_EQ(Items(form->DBs), (std::vector<std::string>{"All dics", ""}))
        << "a server stored without databases reads back with one empty line";
    EXPECT_EQ(form->DBs->currentIndex(), 0);
    EXPECT_EQ(client.History()[5], "");
    EXPECT_EQ(client.HistoryIndex(), 5);
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
    EXPECT_EQ(form->LastServerIndex(), 0);
    EXPECT_TRUE(BoxTexts().empty());

    // Coming back from a message box activates the window again, but reads nothing.
    form->SRVs->clear();
    MessageBoxes::Show(form.get(), "a box", MsgKind::Warning, MsgButtons::Ok);
    form->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(form->SRVs->count(), 0);
}

// A window manager may show the window without ever giving it the focus; the lists
// must fill all the same, once.
TEST_F(MainWindowTest, FirstShowWithoutActivationFillsTheLists) {
    struct NoActivation : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            return event->type() == QEvent::WindowActivate;
        }
    } noActivation;
    form->installEventFilter(&noActivation);
    form->show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->SRVs->count() == 3; }));
    EXPECT_EQ(form->DBs->currentIndex(), 0);

    // A later activation does not read the settings again.
    form->removeEventFilter(&noActivation);
    form->SRVs->clear();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activate);
    EXPECT_EQ(form->SRVs->count(), 0);
}

// As a user starts: types a word at once and presses Enter; the window connects and
// shows the definition.
TEST_F(MainWindowTest, AWordTypedAtStartIsLookedUp) {
    ASSERT_NE(DictdPort(), 0) << kDictdNotRunning;
    ShowAndActivate();
    QTest::keyClicks(QApplication::focusWidget(), "apple");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return form->TranscriptText().find("A round fruit") != std::string::npos;
    })) << form->TranscriptText();
}

// Enter presses the button that has the focus, and nothing elsewhere: there is no
// default button. Tab moves on from the transcript instead of inserting a TAB.
TEST_F(MainWindowTest, EnterPressesTheFocusedButtonOnly) {
    ShowAndActivate();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        form->Button2->setFocus();
        form->SetTranscriptText("");
        QTest::keyClick(form->Button2, key);
        EXPECT_EQ(form->TranscriptText(), "! Nothing to send\r\n") << "Send pressed by " << key;

        form->SRVs->setFocus();
        QTest::keyClick(form->SRVs, key);
        form->Memo1->setFocus();
        QTest::keyClick(form->Memo1, key);
        EXPECT_EQ(form->TranscriptText(), "! Nothing to send\r\n") << "nothing pressed";
    }

    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), form->Memo1);
    EXPECT_FALSE(form->Memo1->toPlainText().contains(u'\t'));
}

TEST_F(MainWindowTest, ActivationFailuresKeepWhatTheLaterStepsWouldReset) {
    std::filesystem::remove(base / "utf8.ini");
    DictClient& client = form->Client();
    ASSERT_NO_FATAL_FAILURE(LeaveStateBehind());
    ShowAndActivate();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"File not found"});
    EXPECT_EQ(MessageBoxes::ShownBoxes().front().title, "Lexon Client");
    EXPECT_EQ(form->SRVs->count(), 3) << "the server list is rebuilt";
    EXPECT_EQ(client.History()[5], "old") << "the resets after the table do not run";
    EXPECT_EQ(client.CommandState(), Awaited::Plain) << "closing the connection dropped it";

    // A settings read that fails keeps the configuration and the lists as they were.
    std::filesystem::remove(base / "lexon.ini");
    MessageBoxes::ClearShown();
    RunGuarded(form.get(), [this] { form->FormActivate(); });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"File not found"});
    EXPECT_EQ(CurrentInfo.Servers.size(), 2u);
    EXPECT_EQ(form->SRVs->count(), 3);
}

TEST_F(MainWindowTest, PickingAnotherServerWhileConnectedDisconnects) {
    ShowAndActivate();
    ASSERT_TRUE(ConnectToDictd());
    form->SRVs->setCurrentIndex(1);
    emit form->SRVs->activated(1);  // as when the user picks it
    EXPECT_FALSE(form->Socket().Active());
    EXPECT_TRUE(form->TranscriptText().ends_with("< Exiting...\r\n"));
    EXPECT_EQ(Items(form->DBs),
              (std::vector<std::string>{"All dics", "wn \"WordNet\"", "jargon \"J\""}));

    // Picking the selected server again changes nothing.
    const std::string before = form->TranscriptText();
    emit form->SRVs->activated(1);
    EXPECT_EQ(form->TranscriptText(), before);
}

TEST_F(MainWindowTest, InputLineKeysLookUpAndBrowse) {
    ShowAndActivate();
    ASSERT_TRUE(ConnectToDictd());
    QTest::keyClicks(form->Edit1, "apple");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return form->Client().CommandState() == Awaited::Plain; }));
    EXPECT_EQ(form->Edit1->text(), "");
    EXPECT_NE(form->TranscriptText().find("< apple\r\n 2  entries found: #"), std::string::npos);
    EXPECT_NE(form->Memo1->toPlainText().indexOf("apple\n 2  entries found"), -1);

    QTest::keyClick(form->Edit1, Qt::Key_Up);
    EXPECT_EQ(form->Edit1->text(), "apple");
    QTest::keyClick(form->Edit1, Qt::Key_Down);
    EXPECT_EQ(form->Edit1->text(), "apple");

    // A character that the local code page cannot hold is not taken.
    form->Edit1->clear();
    for (char16_t typed : {u'a', u'\u0141', u'\u00E9'}) {  // a, L with stroke, e acute
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(typed)));
        QApplication::sendEvent(form->Edit1, &press);
    }
    EXPECT_EQ(form->Edit1->text(), QString::fromUtf8("a\xC3\xA9"));
    EXPECT_EQ(form->InputText(), "a\xE9");
}

TEST_F(MainWindowTest, TranscriptKeepsBytesAndFollowsTheUsersEdits) {
    ShowAndActivate();
    form->AppendTranscript(std::string("caf\xE9\r\nnul \0 byte", 16));
    EXPECT_EQ(form->Memo1->toPlainText(), QString::fromUtf8("caf\xC3\xA9\nnul \xE2\x90\x80 byte"));
    EXPECT_FALSE(form->TranscriptAtLineStart());

    form->Memo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(form->Memo1, "!");
    QTest::keyClick(form->Memo1, Qt::Key_Return);  // inserts nothing
    EXPECT_EQ(form->TranscriptText(), std::string("caf\xE9\r\nnul \0 byte!", 17));
}

// The pane breaks a very long line into rows to show it; copying gives the line as it
// came, with no break of the pane's own.
TEST_F(MainWindowTest, CopyingGivesLongLinesAsReceived) {
    ShowAndActivate();
    std::string longLine;
    for (int i = 0; longLine.size() < 10000; ++i)
        longLine += std::to_string(i) + ' ';
    form->AppendTranscript("short\r\n" + longLine + "\r\ntail");
    const QString whole = QString::fromStdString("short\n" + longLine + "\ntail");
    ASSERT_GT(form->Memo1->document()->blockCount(), 3) << "the long line is shown in rows";
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->clear();
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form->Memo1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), whole) << "Ctrl+A, Ctrl+C";

    clipboard->clear();
    std::unique_ptr<QMenu> menu(form->Memo1->createStandardContextMenu());
    QAction* copy = menu->findChild<QAction*>("edit-copy");
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    EXPECT_EQ(clipboard->text(), whole) << "the context menu's Copy";

    // From inside the first row to inside the second: the document holds one break
    // between them.
    clipboard->clear();
    QTextCursor cursor(form->Memo1->document());
    const int lineStart = 6;
    cursor.setPosition(lineStart + 4000);
    cursor.setPosition(lineStart + 4097 + 104, QTextCursor::KeepAnchor);
    form->Memo1->setTextCursor(cursor);
    form->Memo1->copy();
    EXPECT_EQ(clipboard->text(), QString::fromStdString(longLine.substr(4000, 200)));

    EXPECT_EQ(form->TranscriptText(), "short\r\n" + longLine + "\r\ntail");
}

TEST_F(MainWindowTest, ClosingWritesTheSettingsUnlessTheyCouldNotBeRead) {
    ShowAndActivate();
    ASSERT_TRUE(ConnectToDictd());
    CurrentInfo.Servers[0].Bases = {"kept \"on close\""};
    const std::string before = form->TranscriptText();
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->Socket().Active());
    EXPECT_EQ(form->TranscriptText(), before) << "no line on close";
    EXPECT_EQ(files.File2Info().Servers[0].Bases, std::vector<std::string>{"kept \"on close\""});

    // After a failed read nothing is written over the stored servers.
    Build();
    WriteMain("[proxytype]\r\n");                 // no servers key: a warning, then a good read...
    std::filesystem::remove(base / "lexon.ini");  // ...but here no file at all
    ShowAndActivate();
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(std::filesystem::exists(base / "lexon.ini"));
    EXPECT_TRUE(std::filesystem::exists(base.path() / "servers" / "127.0.0.1.ini"));
}

// A read that warned of damage yields less than the files hold: closing must not
// write that back over them.
TEST_F(MainWindowTest, ClosingAfterADamagedReadWritesNothing) {
    const std::string main = ReadBytes(base / "lexon.ini");
    const auto other = base.path() / "servers" / "other.test.ini";
    const std::string otherFile = ReadBytes(other);
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"no [proxyport] key", [&] { WriteMain(replaced(main, "[proxyport]", "[proxy port]")); }},
        {"no [servers] key", [&] { WriteMain(replaced(main, "[servers]", "[serv")); }},
        {"an empty address", [&] { WriteBytes(other, replaced(otherFile, "other.test", "")); }},
        {"two servers, one address",
         [&] { WriteBytes(other, replaced(otherFile, "other.test", "127.0.0.1")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteMain(main);
        WriteBytes(other, otherFile);
        c.damage();
        const auto before = SettingsSnapshot();
        Build();
        ShowAndActivate();
        EXPECT_TRUE(form->close());
        EXPECT_EQ(SettingsSnapshot(), before);
    }
}

TEST_F(MainWindowTest, FailedWriteOnCloseAsksWhetherToCloseAnyway) {
    ShowAndActivate();
    std::filesystem::remove_all(base / "servers");  // the write fails: "Invalid filename"
    MessageBoxes::SetNextAnswer(MsgResult::Ok);
    MessageBoxes::SetNextAnswer(MsgResult::No);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(BoxTexts()[0], "Invalid filename: " + (base / "servers").string());
    EXPECT_EQ(MessageBoxes::ShownBoxes()[1].buttons, MsgButtons::YesNo);

    MessageBoxes::SetNextAnswer(MsgResult::Ok);
    MessageBoxes::SetNextAnswer(MsgResult::Yes);
    EXPECT_TRUE(form->close());
}

// Setup closes the connection, and what OK confirmed reaches the window through the
// settings files once the dialog has closed.
TEST_F(MainWindowTest, SetupAddsAServerThatTheWindowThenLists) {
    ShowAndActivate();
    ASSERT_TRUE(ConnectToDictd());
    bool dialogSeen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialogSeen = dialog->objectName() == "Form2";
        EXPECT_FALSE(form->Socket().Active()) << "closed before the dialog opened";
        QTest::keyClicks(dialog->findChild<QLineEdit*>("Caption"), "Added");
        QTest::keyClicks(dialog->findChild<QLineEdit*>("Address"), "added.test");
        MessageBoxes::SetNextAnswer(MsgResult::Yes);  // "Add new entry?"
        QTest::mouseClick(dialog->findChild<QPushButton*>("AddDel"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("OK"), Qt::LeftButton);
    });
    QTest::mouseClick(form->Setup, Qt::LeftButton);
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone";
    EXPECT_TRUE(form->TranscriptText().ends_with("< Exiting...\r\n"));
    EXPECT_EQ(Items(form->SRVs),
              (std::vector<std::string>{"Test dictd", "Other", "Added", "All servers"}));
    EXPECT_EQ(CurrentInfo.Servers.size(), 3u);
    // The window's keys go there once it is active again.
    EXPECT_EQ(form->focusWidget(), form->Edit1)
        << "the next word goes to the input line, not to Setup";
}

}  // namespace
}  // namespace lexon::test
