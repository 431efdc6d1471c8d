// The shortcut and the selected text on Windows: a hot key registered for the thread
// answers the keyboard and refuses a second holder; the Ctrl+C round reads the text
// selected in the window in front and puts the user's clipboard back.
#include <windows.h>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <optional>
#include <string>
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

// A plain edit control of the system in front, its text selected, as another
// program's window would be; the keyboard's keys go to it.
HWND EditInFront() {
    HWND edit = CreateWindowExW(0, L"EDIT", L"lexicon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                60, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!edit)
        return nullptr;
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SetForegroundWindow(edit);
    SetFocus(edit);
    return edit;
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

    HWND edit = EditInFront();
    ASSERT_NE(edit, nullptr) << "no window system to show a window on";
    QSignalSpy activated(&first, &GlobalShortcut::activated);
    PressControlAltW();
    EXPECT_TRUE(QTest::qWaitFor([&activated] { return activated.count() > 0; }));
    DestroyWindow(edit);

    EXPECT_TRUE(first.Set(QKeySequence()));
    EXPECT_TRUE(second.Set(keys)) << "the key was not given back";
}

// The clipboard as other programs see it, through the system's calls.
void SetClipboardText(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::copy(text.c_str(), text.c_str() + text.size() + 1,
              static_cast<wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

std::wstring ClipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

TEST(WindowsSelectedTextTest, TheCopyRoundReadsTheSelectionAndPutsTheClipboardBack) {
    HWND edit = EditInFront();
    ASSERT_NE(edit, nullptr) << "no window system to show a window on";
    SetClipboardText(edit, L"the user's own");

    QObject context;
    std::optional<QString> read;
    ReadSelectedText(&context, [&read](const QString& text) { read = text; });
    ASSERT_TRUE(QTest::qWaitFor([&read] { return read.has_value(); }));
    DestroyWindow(edit);
    EXPECT_EQ(read->toStdString(), "lexicon");
    EXPECT_TRUE(ClipboardText() == L"the user's own");
}

}  // namespace
}  // namespace lexon::test
