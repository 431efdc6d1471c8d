// Looking up from other programs, as far as the main window and its preferences go:
// Preferences kept in view.ini, the clipboard watch, and the close box that keeps the
// program in the tray.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeySequenceEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "support/main_window_fixture.h"
#include "support/peers.h"
#include "ui/main_window/main_window.h"
#include "ui/popup/clipboard_watch.h"
#include "ui/popup/preferences_dialog.h"

namespace lexon::test {
namespace {

// Fixture whose SetUp writes one server entry for the test dictd on loopback, then builds and
// shows the window; Restart quits and destroys the window before building a new one, so any
// preference seen afterwards must have come back from view.ini.
class TrayTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        WriteSettings({{"Test dictd", "127.0.0.1", DictdPort(), false, {}}});
        Start();
    }
    void Start() {
        Build();
        ShowAndActivate();
    }
    void Restart() {
        ASSERT_TRUE(form->Quit());
        form.reset();
        Start();
    }
    std::string ViewFile() const { return ReadBytes(base / "view.ini"); }

    // Opens Preferences, lets `act` work on the dialog, then closes it with `key`
    // (Enter for OK, Esc), pressed where the keys go: at first, the shortcut field.
    void InPreferences(const std::function<void(PreferencesDialog&)>& act, Qt::Key key) {
        // The zero-delay timer fires from the event loop that runs while ShowPreferences has the
        // modal dialog open, which is why the lambda finds it as the active modal widget and why
        // the by-reference captures are still alive.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            QTest::keyClick(dialog->findChild<QKeySequenceEdit*>("GlobalShortcut"), key);
            // Rejecting a dialog the key failed to close lets ShowPreferences return instead of
            // blocking the rest of the test.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the key left Preferences open";
                dialog->reject();
            }
        });
        form->ShowPreferences();
    }
    // Reads the dialog's current choices, then leaves with Esc so that reading them stores
    // nothing.
    Preferences Shown() {
        Preferences shown;
        InPreferences([&](PreferencesDialog& dialog) { shown = dialog.Chosen(); }, Qt::Key_Escape);
        return shown;
    }
};

// Sets the four controls by object name; TrayIcon is set before CloseToTray, which matters when
// the tray icon is turned off, since CloseToTray is then expected to be disabled.
void Choose(PreferencesDialog& dialog, const Preferences& chosen) {
    dialog.findChild<QKeySequenceEdit*>("GlobalShortcut")->setKeySequence(chosen.shortcut);
    dialog.findChild<QCheckBox*>("TrayIcon")->setChecked(chosen.trayIcon);
    dialog.findChild<QCheckBox*>("CloseToTray")->setChecked(chosen.closeToTray);
    dialog.findChild<QCheckBox*>("WatchClipboard")->setChecked(chosen.watchClipboard);
}

TEST_F(TrayTest, PreferencesAreKeptInViewIniAndADamagedFileGivesTheDefaults) {
    EXPECT_EQ(Shown(), Preferences{}) << "the defaults";
    EXPECT_EQ(form->GlobalShortcutKeys(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W));

    // The expected endings hold only values that differ from the defaults: with everything on, no
    // TrayIcon line appears, and with the defaults the file ends at Maximized=0.
    const struct {
        const char* name;
        Preferences chosen;
        const char* stored;
    } rows[] = {
        {"another key, everything on",
         {QKeySequence(Qt::META | Qt::Key_F9), true, true, true},
         "GlobalShortcut=Meta+F9\nCloseToTray=1\nWatchClipboard=1\n"},
        {"no key, no tray", {QKeySequence(), false, false, false}, "GlobalShortcut=\nTrayIcon=0\n"},
        {"the defaults again", Preferences{}, "Maximized=0\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        InPreferences([&](PreferencesDialog& dialog) { Choose(dialog, row.chosen); },
                      Qt::Key_Enter);
        EXPECT_TRUE(ViewFile().ends_with(row.stored)) << "stored at once:\n" << ViewFile();
        // Restarting proves the choice was read back from the file, not kept in the old window.
        ASSERT_NO_FATAL_FAILURE(Restart());
        EXPECT_EQ(Shown(), row.chosen);
        EXPECT_EQ(form->GlobalShortcutKeys(), row.chosen.shortcut);
    }

    // Esc keeps what was there.
    InPreferences(
        [](PreferencesDialog& dialog) {
            // The loop ended on the defaults, so Esc must leave exactly those, even though every
            // control was changed.
            Choose(dialog, {QKeySequence(), false, false, true});
        },
        Qt::Key_Escape);
    EXPECT_EQ(Shown(), Preferences{});

    // Without the tray icon, closing cannot keep the program in it.
    InPreferences(
        [](PreferencesDialog& dialog) {
            Choose(dialog, {QKeySequence(), false, true, false});
            EXPECT_FALSE(dialog.findChild<QCheckBox*>("CloseToTray")->isEnabled());
        },
        Qt::Key_Enter);
    // Enter was pressed with CloseToTray checked but disabled, and the stored choice still comes
    // back off.
    EXPECT_FALSE(Shown().closeToTray);

    // A value that is not 0 or 1, a repeated key, and an unreadable value next to a valid
    // shortcut; each case expects all defaults, so even the valid Meta+F9 is not taken from a
    // damaged file.
    for (const char* damaged : {"CloseToTray=1\nWatchClipboard=yes\n", "TrayIcon=0\nTrayIcon=0\n",
                                "GlobalShortcut=Meta+F9\nZoom=x\n"}) {
        SCOPED_TRACE(damaged);
        form.reset();
        WriteBytes(base / "view.ini", damaged);
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(Shown(), Preferences{});
    }
}

TEST_F(TrayTest, TheHelpPageListsTheGlobalShortcut) {
    form->Menus().Help->actions().first()->trigger();
    auto* page = form->findChild<QDialog*>("KeyboardHelp");
    ASSERT_NE(page, nullptr);
    const QString text = page->findChild<QLabel*>()->text();
    EXPECT_TRUE(text.contains(
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W).toString(QKeySequence::NativeText)))
        << text.toStdString();
}

// With "Closing the window keeps Lexon in the tray", the close box hides the window
// and saves what a close saves; Quit still ends the program.
TEST_F(TrayTest, CloseToTrayHidesTheWindowAndQuitEndsIt) {
    // The window is destroyed before the file is written, and Start builds a new one that reads
    // CloseToTray=1.
    form.reset();
    WriteBytes(base / "view.ini", "CloseToTray=1\n");
    ASSERT_NO_FATAL_FAILURE(Start());
    // Growing the window makes the expected geometry differ from the size it started with, so
    // finding it in view.ini shows the close box saved it.
    form->resize(form->size() + QSize(30, 20));
    const QRect geometry = form->geometry();
    // close() returns false because the window only hides; quitOnLastWindowClosed is off meanwhile
    // so the hidden window does not end the application.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isHidden());
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    EXPECT_NE(
        ViewFile().find("Geometry=" + std::to_string(geometry.x()) + "," +
                        std::to_string(geometry.y()) + "," + std::to_string(geometry.width()) +
                        "," + std::to_string(geometry.height()) + "\n"),
        std::string::npos)
        << ViewFile();

    // Showing the window turns quitOnLastWindowClosed back on, and a second close hides it again.
    form->ShowWindow();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isHidden());

    // Quit does end it, and leaves quitOnLastWindowClosed on.
    EXPECT_TRUE(form->Quit());
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
}

// A newly copied text of 1 to 5 words and at most 64 characters is looked up while
// the watch is on; a password manager's secret never is.
TEST(ClipboardWatchTest, LooksUpShortCopiesButNoSecrets) {
    std::vector<QString> looked;
    // No parent; the callback records every text the watch looks up.
    ClipboardWatch watch(nullptr, [&](const QString& text) { looked.push_back(text); });
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Puts text, and optionally one extra format with its bytes, on the system clipboard; the spy
    // is made before setMimeData so an emission during the call is counted, otherwise it waits,
    // then returns the latest look-up or an empty string.
    const auto copy = [&](const QString& text, const QString& format = {},
                          const QByteArray& value = {}) {
        auto* data = new QMimeData;
        data->setText(text);
        if (!format.isEmpty())
            data->setData(format, value);
        QSignalSpy changed(clipboard, &QClipboard::dataChanged);
        clipboard->setMimeData(data);
        EXPECT_TRUE(changed.count() > 0 || changed.wait());
        return looked.empty() ? QString() : looked.back();
    };
    // Builds the MIME name under which Qt carries a named Windows clipboard format.
    const auto windows = [](const char* name) {
        return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(name);
    };

    looked.clear();
    copy("dictionary");
    EXPECT_TRUE(looked.empty()) << "off by default";

    watch.SetOn(true);
    const struct {
        const char* name;
        QString text;
        QString format;
        QByteArray value;
        QString lookedUp;  // empty: not looked up
    } rows[] = {
        {"a word", "dictionary", {}, {}, "dictionary"},
        {"five words over two lines",
         " ice cream\n is  cold, dear ",
         {},
         {},
         "ice cream is cold, dear"},
        {"64 characters", QString(64, 'x'), {}, {}, QString(64, 'x')},
        {"six words", "one two three four five six", {}, {}, {}},
        {"65 characters", QString(65, 'x'), {}, {}, {}},
        {"blanks", " \n\t", {}, {}, {}},
        {"KDE's secret", "hunter2", "x-kde-passwordManagerHint", "secret", {}},
        {"Windows: not for monitors",
         "hunter2",
         windows("ExcludeClipboardContentFromMonitorProcessing"),
         QByteArray(4, '\0'),
         {}},
        {"Windows: not for the history",
         "hunter2",
         windows("CanIncludeInClipboardHistory"),
         QByteArray(4, '\0'),
         {}},
        {"Windows: for the history", "hunter2", windows("CanIncludeInClipboardHistory"),
         QByteArray("\1\0\0\0", 4), "hunter2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        looked.clear();
        EXPECT_EQ(copy(row.text, row.format, row.value), row.lookedUp);
        // One copy never causes more than one look-up.
        EXPECT_LE(looked.size(), 1u);
    }

    // Reading a selection on Windows copies it, then puts the user's copy back: neither
    // is the user's new copy; the next one is.
    looked.clear();
    // Both copies made while paused are ignored; after Resume, copying the restored text again is
    // still not looked up, and only a different text is.
    watch.Pause();
    copy("selected");
    copy("earlier");
    watch.Resume();
    copy("earlier");
    EXPECT_TRUE(looked.empty()) << "a copy of the program's own was looked up";
    EXPECT_EQ(copy("later"), "later");

    // Turning the watch off stops look-ups again, as before SetOn(true).
    watch.SetOn(false);
    looked.clear();
    copy("dictionary");
    EXPECT_TRUE(looked.empty()) << "off again";
}

}  // namespace
}  // namespace lexon::test
