#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <optional>

#include "ui/popup/global_shortcut.h"

namespace lexon {
namespace {

// The Windows virtual-key code of a Qt key: letters and digits are their own upper
// case character, the function keys follow each other.
std::optional<UINT> VirtualKeyOf(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<UINT>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<UINT>(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Tab:
            return VK_TAB;
        case Qt::Key_Return:
            return VK_RETURN;
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Pause:
            return VK_PAUSE;
        default:
            return std::nullopt;
    }
}

UINT ModifiersOf(Qt::KeyboardModifiers modifiers) {
    // Held down, the key would fire again and again; once per press is enough.
    UINT flags = MOD_NOREPEAT;
    if (modifiers & Qt::ShiftModifier)
        flags |= MOD_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MOD_CONTROL;
    if (modifiers & Qt::AltModifier)
        flags |= MOD_ALT;
    if (modifiers & Qt::MetaModifier)
        flags |= MOD_WIN;
    return flags;
}

// A hot key registered for the thread: WM_HOTKEY arrives as a thread message, which
// Qt's event dispatcher shows to the native event filters.
class WindowsGrab : public ShortcutGrab, public QAbstractNativeEventFilter {
  public:
    explicit WindowsGrab(const ShortcutCallbacks& callbacks) : callbacks_(callbacks) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~WindowsGrab() override {
        Release();
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    QString Take(const QKeySequence& keys) override {
        Release();
        if (keys.isEmpty())
            return {};
        const QString name = keys.toString(QKeySequence::NativeText);
        const std::optional<UINT> key = VirtualKeyOf(keys[0].key());
        if (!key)
            //: %1 is a key combination such as Ctrl+Alt+W.
            return ShortcutProblem(
                QCoreApplication::translate("GlobalShortcut", "the keyboard has no key for %1")
                    .arg(name));
        // Each grab gets an id of its own, so that a late WM_HOTKEY of a key given back
        // is not taken for the new one.
        id_ = ++ids_;
        if (!RegisterHotKey(nullptr, id_, ModifiersOf(keys[0].keyboardModifiers()), *key)) {
            id_ = 0;
            //: %1 is a key combination such as Ctrl+Alt+W.
            return ShortcutProblem(
                QCoreApplication::translate("GlobalShortcut", "another program holds %1")
                    .arg(name));
        }
        return {};
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        // Qt's documentation names thread messages "windows_dispatcher_MSG"; Qt 6.4's
        // event dispatcher hands them on as "windows_generic_MSG".
        if (id_ == 0 || (type != "windows_generic_MSG" && type != "windows_dispatcher_MSG"))
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_HOTKEY || msg->hwnd != nullptr ||
            static_cast<int>(msg->wParam) != id_)
            return false;
        callbacks_.activated();
        return true;
    }

  private:
    void Release() {
        if (id_ != 0)
            UnregisterHotKey(nullptr, id_);
        id_ = 0;
    }

    ShortcutCallbacks callbacks_;
    int id_ = 0;
    int ids_ = 0;
};

}  // namespace

std::unique_ptr<ShortcutGrab> MakeShortcutGrab(const ShortcutCallbacks& callbacks) {
    return std::make_unique<WindowsGrab>(callbacks);
}

}  // namespace lexon
