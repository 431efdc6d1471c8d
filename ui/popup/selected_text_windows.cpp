#include <windows.h>

#include <QElapsedTimer>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "ui/popup/selected_text.h"

namespace lexon {
namespace {

constexpr int kWaitMs = 300;
constexpr int kPollMs = 10;

// Ctrl+C to the window in front. The modifiers the user still holds from the shortcut
// (Alt of Ctrl+Alt+W) are let go first, or the program would see Ctrl+Alt+C.
void SendCopy() {
    std::vector<INPUT> inputs;
    const auto key = [&inputs](WORD code, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    for (WORD held : {VK_MENU, VK_SHIFT, VK_LWIN, VK_RWIN})
        if (GetAsyncKeyState(held) & 0x8000)
            key(held, true);
    const bool control_held = (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    if (!control_held)
        key(VK_CONTROL, false);
    key('C', false);
    key('C', true);
    if (!control_held)
        key(VK_CONTROL, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The clipboard is read and written with the system's calls, not QClipboard's: Qt
// answers from its own copy while it believes it owns the clipboard, which is not
// yet the other program's text.
struct Format {
    UINT id;
    std::vector<char> bytes;
};

// Owner of what is put back: a clipboard opened without a window cannot be written.
HWND ClipboardOwner() {
    static HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    return owner;
}

// Every format held in memory; bitmaps and metafiles are handles of another kind, and
// Windows makes them again from the DIB and the text formats kept.
std::vector<Format> SaveClipboard() {
    std::vector<Format> formats;
    if (!OpenClipboard(ClipboardOwner()))
        return formats;
    for (UINT id = EnumClipboardFormats(0); id != 0; id = EnumClipboardFormats(id)) {
        if (id == CF_BITMAP || id == CF_ENHMETAFILE || id == CF_METAFILEPICT || id == CF_PALETTE ||
            id == CF_OWNERDISPLAY || id == CF_DSPBITMAP || id == CF_DSPENHMETAFILE ||
            id == CF_DSPMETAFILEPICT)
            continue;
        HANDLE data = GetClipboardData(id);
        const void* bytes = data ? GlobalLock(data) : nullptr;
        if (!bytes)
            continue;
        const auto* begin = static_cast<const char*>(bytes);
        formats.push_back({id, std::vector<char>(begin, begin + GlobalSize(data))});
        GlobalUnlock(data);
    }
    CloseClipboard();
    return formats;
}

void RestoreClipboard(const std::vector<Format>& formats) {
    if (!OpenClipboard(ClipboardOwner()))
        return;
    EmptyClipboard();
    for (const Format& format : formats) {
        HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, format.bytes.size());
        void* bytes = copy ? GlobalLock(copy) : nullptr;
        if (!bytes)
            continue;
        std::copy(format.bytes.begin(), format.bytes.end(), static_cast<char*>(bytes));
        GlobalUnlock(copy);
        if (!SetClipboardData(format.id, copy))
            GlobalFree(copy);
    }
    CloseClipboard();
}

// The clipboard's text; nothing while another program holds it open.
std::optional<QString> ClipboardText() {
    if (!OpenClipboard(ClipboardOwner()))
        return std::nullopt;
    QString text;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (const auto* chars = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr) {
        text = QString::fromWCharArray(chars);
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

}  // namespace

void ReadSelectedText(QObject* context, std::function<void(const QString&)> done) {
    auto users = std::make_shared<std::vector<Format>>(SaveClipboard());
    const DWORD before = GetClipboardSequenceNumber();
    SendCopy();
    auto* poll = new QTimer(context);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto changed = std::make_shared<bool>(false);
    QObject::connect(poll, &QTimer::timeout, context, [=] {
        const bool late = clock->elapsed() >= kWaitMs;
        // The program in front empties the clipboard before it writes: the text is
        // read a round after the change is seen, and again while it holds it open.
        if (*changed) {
            std::optional<QString> text = ClipboardText();
            if (!text && !late)
                return;
            poll->deleteLater();
            RestoreClipboard(*users);
            done(text.value_or(QString()));
            return;
        }
        *changed = GetClipboardSequenceNumber() != before;
        if (!*changed && late) {
            poll->deleteLater();
            done(ClipboardText().value_or(QString()));
        }
    });
    poll->start(kPollMs);
}

}  // namespace lexon
