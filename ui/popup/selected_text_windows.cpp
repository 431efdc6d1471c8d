#include <windows.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <memory>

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

std::unique_ptr<QMimeData> CopyOf(const QMimeData* data) {
    auto copy = std::make_unique<QMimeData>();
    if (data)
        for (const QString& format : data->formats())
            copy->setData(format, data->data(format));
    return copy;
}

}  // namespace

void ReadSelectedText(QObject* context, std::function<void(const QString&)> done) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    std::shared_ptr<QMimeData> users = CopyOf(clipboard->mimeData());
    const DWORD before = GetClipboardSequenceNumber();
    SendCopy();
    auto* poll = new QTimer(context);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto changed = std::make_shared<bool>(false);
    QObject::connect(poll, &QTimer::timeout, context, [=] {
        // The program in front empties the clipboard before it writes: the text is
        // read one round after the change is seen.
        if (*changed) {
            poll->deleteLater();
            const QString text = clipboard->text();
            if (users->formats().isEmpty())
                clipboard->clear();
            else
                clipboard->setMimeData(CopyOf(users.get()).release());
            done(text);
            return;
        }
        *changed = GetClipboardSequenceNumber() != before;
        if (!*changed && clock->elapsed() >= kWaitMs) {
            poll->deleteLater();
            done(clipboard->text());
        }
    });
    poll->start(kPollMs);
}

}  // namespace lexon
