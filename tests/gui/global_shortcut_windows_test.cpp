// The shortcut and the selected text on Windows: a hot key registered for the thread
// answers the keyboard and refuses a second holder; the Ctrl+C round reads the text
// selected in the window in front and puts the user's clipboard back.
#include <windows.h>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <optional>
#include <vector>

#include "ui/popup/global_shortcut.h"
#include "ui/popup/selected_text.h"

namespace lexon::test {
namespace {

// Presses Ctrl+Alt+W as a keyboard does: the system, not the window, sees it first.
void PressControlAltW() {
    std::vector<INPUT> inputs;
    for (const auto& [key, up] : std::vector<std::pair<WORD, bool>>{{VK_CONTROL, false},
                                                                    {VK_MENU, false},
                                                                    {'W', false},
                                                                    {'W', true},
                                                                    {VK_MENU, true},
                                                                    {VK_CONTROL, true}}) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

TEST(WindowsShortcutTest, TheHotKeyAnswersAndASecondHolderIsRefused) {
    const QKeySequence keys(QStringLiteral("Ctrl+Alt+W"));
    GlobalShortcut first;
    GlobalShortcut second;
    ASSERT_TRUE(first.Set(keys)) << first.Problem().toStdString();
    EXPECT_FALSE(second.Set(keys));
    EXPECT_EQ(second.Problem().toStdString(),
              std::string("! No global shortcut: another program holds Ctrl+Alt+W; bind the "
                          "command lexon --popup --selection to a key in the desktop's "
                          "settings instead"));

    QSignalSpy activated(&first, &GlobalShortcut::activated);
    PressControlAltW();
    EXPECT_TRUE(QTest::qWaitFor([&activated] { return activated.count() > 0; }));

    EXPECT_TRUE(first.Set(QKeySequence()));
    EXPECT_TRUE(second.Set(keys)) << "the key was not given back";
}

TEST(WindowsSelectedTextTest, TheCopyRoundReadsTheSelectionAndPutsTheClipboardBack) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("the user's own"));
    // A plain edit control of the system in front, its word selected, as another
    // program's window would be.
    HWND edit = CreateWindowExW(0, L"EDIT", L"lexicon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                60, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SetForegroundWindow(edit);
    SetFocus(edit);

    QObject context;
    std::optional<QString> read;
    ReadSelectedText(&context, [&read](const QString& text) { read = text; });
    ASSERT_TRUE(QTest::qWaitFor([&read] { return read.has_value(); }));
    DestroyWindow(edit);
    EXPECT_EQ(read->toStdString(), "lexicon");
    EXPECT_EQ(clipboard->text().toStdString(), "the user's own");
}

}  // namespace
}  // namespace lexon::test
