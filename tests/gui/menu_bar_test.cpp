// The main window's menu bar: every command is there with its keys, and each entry
// does what it says, from its keys where it has them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "ui/main_window/main_window.h"
#include "ui/setup/setup_dialog.h"

namespace lexon::test {
namespace {

// Each test starts from a single server at the test dictd, with the window built, shown and
// active, so menu keys reach it from the first line on.
class MenuBarTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}}});
        Build();
        ShowAndActivate();
    }

    // The entry `text` (without its "&") of the menu `title`.
    QAction* Entry(const QString& title, const QString& text) {
        // Compares the menu bar's top-level titles and the entries with every "&" removed, so
        // mnemonics do not matter; a title with no submenu is skipped, and nullptr comes back when
        // nothing matches, which the callers assert against.
        for (QAction* menu : form->Menus().actions()) {
            if (menu->text().remove('&') != title || menu->menu() == nullptr)
                continue;
            for (QAction* entry : menu->menu()->actions())
                if (entry->text().remove('&') == text)
                    return entry;
        }
        return nullptr;
    }
    // A visible window of the program whose object name is `name`.
    static QWidget* Shown(const char* name) {
        // Only a visible window counts, so one that was built but hidden, or already closed, does
        // not pass for an open page.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == name && window->isVisible())
                return window;
        return nullptr;
    }
    // Positions count in the document's plain text, where each "\r\n" of the transcript is one
    // break; from equal to to leaves an empty selection.
    void SelectInTranscript(int from, int to) {
        QTextCursor cursor(form->Memo1->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        form->Memo1->setTextCursor(cursor);
    }
};

// The entries run in table order and lean on each other: Copy leaves "apple" selected at 3..8,
// Find... takes it into its field, Find next moves to 12 and Find previous back to 3, Look up
// selection uses that selection, Zoom in reaches step 1 and Zoom out 0; Quit comes last because it
// hides the window.
TEST_F(MenuBarTest, EveryEntryHasItsKeysAndDoesWhatItSays) {
    // Shown as "an apple\nno apple\n": "apple" starts at 3 and again at 12, after the 9 characters
    // of the first line and its break.
    form->SetTranscriptText("an apple\r\nno apple\r\n");
    std::string setupOpened;
    std::string preferencesOpened;
    // Declared outside the entry so it outlives the before call and goes on polling while the
    // entry runs.
    QTimer waitForPreferences;
    // The Windows keyboard scheme (Windows, the offscreen platform) has no standard key
    // for Quit; its users know Alt+F4.
    const QKeySequence quitKey = QKeySequence(QKeySequence::Quit).isEmpty()
                                     ? QKeySequence(Qt::ALT | Qt::Key_F4)
                                     : QKeySequence(QKeySequence::Quit);
    // before runs ahead of the window's activation, done is checked after the entry has been
    // triggered or its key pressed.
    const struct {
        const char* menu;
        const char* entry;
        QKeySequence key;  // empty: the entry has none, and is chosen from the menu
        std::function<void()> before;
        std::function<bool()> done;
    } entries[] = {
        {"Lexon",
         "Connect",
         {},
         nullptr,
         [this] {
             return QTest::qWaitFor(
                 [this] { return form->TranscriptText().find("220 ") != std::string::npos; });
         }},
        {"Lexon",
         "Setup...",
         {},
         [&setupOpened] {
             // A zero-delay timer fires once the open Setup dialog's events run; rejecting it lets
             // the trigger return, and the title recorded shows that the dialog opened.
             QTimer::singleShot(0, [&setupOpened] {
                 if (auto* setup = qobject_cast<TForm2*>(QApplication::activeModalWidget())) {
                     setupOpened = setup->windowTitle().toStdString();
                     setup->reject();
                 }
             });
         },
         [&setupOpened] { return setupOpened == "Setup"; }},
        {"Lexon",
         "Preferences...",
         {},
         // Until the dialog is open: the wait for the window's activation comes first.
         [&preferencesOpened, &waitForPreferences] {
             // Polls on every pass of the event loop until a modal dialog is there, then stops the
             // timer so no later dialog is rejected, and records the dialog's object name.
             waitForPreferences.callOnTimeout([&preferencesOpened, &waitForPreferences] {
                 if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                     preferencesOpened = dialog->objectName().toStdString();
                     waitForPreferences.stop();
                     dialog->reject();
                 }
             });
             waitForPreferences.start(0);
         },
         [&preferencesOpened] { return preferencesOpened == "Preferences"; }},
        {"Edit", "Select all", QKeySequence::SelectAll, [this] { form->Setup->setFocus(); },
         [this] {
             // selectedText gives line breaks as U+2029, so the plain text's '\n' are swapped for
             // it before the compare.
             return form->Memo1->textCursor().selectedText() ==
                    form->Memo1->toPlainText().replace('\n', QChar::ParagraphSeparator);
         }},
        {"Edit", "Copy", QKeySequence::Copy,
         [this] {
             // Characters 3 to 8 of the first line are "apple"; the clipboard is cleared so an
             // older "apple" cannot pass the check.
             SelectInTranscript(3, 8);
             QApplication::clipboard()->clear();
         },
         [] { return QApplication::clipboard()->text() == "apple"; }},
        {"Edit", "Find...", QKeySequence::Find, nullptr,
         [this] { return form->Find().isVisible() && form->Find().Field()->text() == "apple"; }},
        {"Edit", "Find next", QKeySequence(Qt::Key_F3), nullptr,
         [this] { return form->Memo1->textCursor().selectionStart() == 12; }},
        {"Edit", "Find previous", QKeySequence(Qt::SHIFT | Qt::Key_F3), nullptr,
         [this] { return form->Memo1->textCursor().selectionStart() == 3; }},
        {"Edit", "Look up selection", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), nullptr,
         [this] { return form->Client().LastWord() == "apple"; }},
        {"View", "Zoom in", QKeySequence::ZoomIn, nullptr,
         [this] { return form->Zoom().Steps() == 1; }},
        {"View", "Zoom out", QKeySequence::ZoomOut, nullptr,
         [this] { return form->Zoom().Steps() == 0; }},
        {"View", "Normal size", QKeySequence(Qt::CTRL | Qt::Key_0),
         [this] { form->Zoom().Zoom(3); }, [this] { return form->Zoom().Steps() == 0; }},
        {"View", "Protocol lines", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), nullptr,
         [this] { return !form->ProtocolLinesShown(); }},
        {"View", "Wrap long lines", {}, nullptr, [this] { return form->LinesWrapped(); }},
        {"Help", "Keyboard shortcuts", QKeySequence::HelpContents, nullptr,
         [quitKey] {
             // The page must list the Find key and the Quit key chosen above in the platform's
             // native text, so it shows the keys of the scheme in use.
             QWidget* page = Shown("KeyboardHelp");
             return page != nullptr &&
                    page->findChild<QLabel*>()->text().contains(
                        QKeySequence(QKeySequence::Find).toString(QKeySequence::NativeText)) &&
                    page->findChild<QLabel*>()->text().contains(
                        quitKey.toString(QKeySequence::NativeText));
         }},
        {"Help",
         "About Lexon Client",
         {},
         nullptr,
         [] {
             auto* about = qobject_cast<QMessageBox*>(Shown("About"));
             return about != nullptr && about->text().startsWith("Lexon Client ");
         }},
        {"Lexon", "Quit", quitKey, nullptr, [this] { return !form->isVisible(); }},
    };
    // For each entry the action's shortcut must equal the table's key; a key is pressed on
    // whichever widget has the focus, so it has to work from there, and an entry without one is
    // triggered directly.
    for (const auto& e : entries) {
        SCOPED_TRACE(std::string(e.menu) + " / " + e.entry);
        QAction* action = Entry(e.menu, e.entry);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), e.key);
        if (e.before)
            e.before();
        // A before step may leave a dialog or the focus elsewhere; activating again and waiting
        // makes sure the key goes to the main window.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        if (e.key.isEmpty()) {
            action->trigger();
        } else {
            // Only the first combination of the sequence is pressed; every key in the table is a
            // single chord.
            const QKeyCombination key = e.key[0];
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        }
        EXPECT_TRUE(e.done());
    }
}

// Ctrl+S saves the transcript at any time; Ctrl+Shift+S the selection, while there is
// one.
TEST_F(MenuBarTest, SaveSelectionIsThereWhileTextIsSelected) {
    form->SetTranscriptText("an apple\r\n");
    QAction* transcript = Entry("Lexon", "Save transcript as...");
    QAction* selection = Entry("Lexon", "Save selection as...");
    ASSERT_NE(transcript, nullptr);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(transcript->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(selection->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The false after true checks that the entry turns off again once the selection becomes empty.
    for (const bool selected : {false, true, false}) {
        SelectInTranscript(3, selected ? 8 : 3);
        EXPECT_TRUE(transcript->isEnabled());
        EXPECT_EQ(selection->isEnabled(), selected);
    }
}

// The keys of the input line stay its own: Ctrl+C copies what is selected there.
TEST_F(MenuBarTest, TheInputLineKeepsItsEditingKeys) {
    // A selection in the transcript exists at 3..8, yet the copy below must come from the focused
    // input line.
    form->SetTranscriptText("an apple\r\n");
    SelectInTranscript(3, 8);
    form->Edit1->setText("pear");
    form->Edit1->setFocus();
    form->Edit1->selectAll();
    QTest::keyClick(form->Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "pear");
    // The menu's Copy acts on the focused line too.
    form->Edit1->setSelection(0, 2);
    Entry("Edit", "Copy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "pe");
}

}  // namespace
}  // namespace lexon::test
