/*
 * Grabs one global key combination on the X server's root window and reports when it is pressed.
 * Take turns the first combination of a QKeySequence into a keysym (KeysymOf), then into a key
 * code from the server's keyboard map (KeycodeOf), and into an X modifier mask (ModifiersOf). It
 * then grabs that key once for each on/off state of NumLock and CapsLock. The object keeps the key
 * code, the base mask, the lock bits to ignore and the masks actually grabbed. The native event
 * filter compares incoming key events against these, and Release ungrabs each recorded mask.
 */
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "ui/popup/global_shortcut_linux.h"

namespace lexon {
namespace {

constexpr std::uint8_t kBadAccess = 10;
constexpr xcb_keysym_t kNumLock = 0xff7f;

// The X keysym of a Qt key: letters, digits and the other printable ASCII keys are
// their own (lower case) character; the rest come from a short table of the keys a
// shortcut is made of.
std::optional<xcb_keysym_t> KeysymOf(int key) {
    // Qt numbers the letter keys as upper-case ASCII, so Qt::Key_Q gives 'a' + 16, which is 'q'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<xcb_keysym_t>(key - Qt::Key_A + 'a');
    // Letters are handled above, so this covers the other printable characters, whose Qt key
    // values equal their ASCII codes; Space is left to the table.
    if (key > Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return static_cast<xcb_keysym_t>(key);
    // Function keys are consecutive on both sides, so F3 gives 0xffbe + 2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<xcb_keysym_t>(0xffbe + (key - Qt::Key_F1));
    struct Named {
        int key;
        xcb_keysym_t keysym;
    };
    static constexpr std::array<Named, 17> kNamed = {{
        {Qt::Key_Space, 0x20},
        {Qt::Key_Escape, 0xff1b},
        {Qt::Key_Tab, 0xff09},
        {Qt::Key_Return, 0xff0d},
        {Qt::Key_Enter, 0xff8d},
        {Qt::Key_Backspace, 0xff08},
        {Qt::Key_Insert, 0xff63},
        {Qt::Key_Delete, 0xffff},
        {Qt::Key_Home, 0xff50},
        {Qt::Key_End, 0xff57},
        {Qt::Key_PageUp, 0xff55},
        {Qt::Key_PageDown, 0xff56},
        {Qt::Key_Left, 0xff51},
        {Qt::Key_Up, 0xff52},
        {Qt::Key_Right, 0xff53},
        {Qt::Key_Down, 0xff54},
        {Qt::Key_Pause, 0xff13},
    }};
    for (const Named& named : kNamed)
        if (named.key == key)
            return named.keysym;
    return std::nullopt;
}

// XCB replies are malloc'd by the library and released with free.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The first key code whose keys carry `keysym`.
std::optional<xcb_keycode_t> KeycodeOf(xcb_connection_t* connection, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // Asks for every key code the server has, from min_keycode to max_keycode inclusive.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    ReplyPtr<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(connection,
                                       xcb_get_keyboard_mapping(connection, setup->min_keycode,
                                                                static_cast<std::uint8_t>(count)),
                                       nullptr),
        &std::free);
    if (!mapping)
        return std::nullopt;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int per_code = mapping->keysyms_per_keycode;
    // The mapping is a flat array with keysyms_per_keycode entries per key code. Only the first
    // two columns (plain and shifted) are searched, so a keysym reached only through other groups
    // or levels finds no key.
    for (int code = 0; code < count; ++code)
        for (int column = 0; column < per_code && column < 2; ++column)
            if (keysyms[code * per_code + column] == keysym)
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
    return std::nullopt;
}

// The modifier bit that NumLock sets (Mod2 on most keyboards, but the map decides).
std::uint16_t NumLockMask(xcb_connection_t* connection) {
    // The modifier map lists keycodes_per_modifier key codes for each of the 8 modifiers, in bit
    // order, so the row where NumLock's key code is found gives its bit. If NumLock's key is in
    // row 1, the result is 1 << 1.
    const std::optional<xcb_keycode_t> numlock = KeycodeOf(connection, kNumLock);
    ReplyPtr<xcb_get_modifier_mapping_reply_t> map(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr),
        &std::free);
    // If either lookup fails, the usual Mod2 is assumed.
    if (!numlock || !map)
        return XCB_MOD_MASK_2;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map.get());
    const int per_modifier = map->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier)
        for (int i = 0; i < per_modifier; ++i)
            if (codes[modifier * per_modifier + i] == *numlock)
                return static_cast<std::uint16_t>(1u << modifier);
    return XCB_MOD_MASK_2;
}

// Alt is taken as Mod1 and Meta as Mod4 without consulting the server's modifier map.
std::uint16_t ModifiersOf(Qt::KeyboardModifiers modifiers) {
    std::uint16_t mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

// Holds at most one grab at a time, and is also the application's native event filter for as long
// as it exists.
class X11Grab : public ShortcutGrab, public QAbstractNativeEventFilter {
  public:
    explicit X11Grab(const ShortcutCallbacks& callbacks) : callbacks_(callbacks) {
        // Without an X11 application (Wayland, offscreen) connection_ stays null, and Take reports
        // that the server cannot be reached.
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            connection_ = x11->connection();
        if (connection_)
            root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // The filter is installed even when there is no connection; it ignores everything while
        // grabbed_ is empty.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11Grab() override {
        // Ungrabbing first needs connection_ and keycode_, which are still valid here.
        Release();
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    QString Take(const QKeySequence& keys) override {
        // Any previous grab is dropped first, so an empty sequence or a failed attempt leaves no
        // shortcut active.
        Release();
        if (keys.isEmpty())
            return {};
        const QString name = keys.toString(QKeySequence::NativeText);
        if (!connection_)
            return ShortcutProblem(
                QCoreApplication::translate("GlobalShortcut", "the X server cannot be reached"));
        // Only the first key combination of the sequence is used.
        const std::optional<xcb_keysym_t> keysym = KeysymOf(keys[0].key());
        const std::optional<xcb_keycode_t> keycode =
            keysym ? KeycodeOf(connection_, *keysym) : std::nullopt;
        if (!keycode)
            //: %1 is a key combination such as Ctrl+Alt+W.
            return ShortcutProblem(
                QCoreApplication::translate("GlobalShortcut", "the keyboard has no key for %1")
                    .arg(name));
        // The grab is for the exact modifiers, so NumLock and CapsLock, which count
        // as modifiers to X, each need a grab of their own.
        const std::uint16_t base = ModifiersOf(keys[0].keyboardModifiers());
        const std::uint16_t numlock = NumLockMask(connection_);
        // For Ctrl+Alt with NumLock on Mod2, the four masks are Control|Mod1, plus Lock, plus
        // Mod2, and plus Mod2|Lock.
        const std::array<std::uint16_t, 4> variants = {
            base, static_cast<std::uint16_t>(base | XCB_MOD_MASK_LOCK),
            static_cast<std::uint16_t>(base | numlock),
            static_cast<std::uint16_t>(base | numlock | XCB_MOD_MASK_LOCK)};
        bool taken_elsewhere = false;
        for (std::uint16_t modifiers : variants) {
            // xcb_request_check waits for the server's answer, so each grab's failure is known
            // before the next one.
            xcb_generic_error_t* error = xcb_request_check(
                connection_, xcb_grab_key_checked(connection_, 1, root_, modifiers, *keycode,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
            if (error) {
                // A kBadAccess error means another client already grabs that combination; any
                // other error falls through to the generic refusal.
                taken_elsewhere = taken_elsewhere || error->error_code == kBadAccess;
                std::free(error);
                continue;
            }
            grabbed_.push_back(modifiers);
        }
        // These are set before the Release below, which needs keycode_ to ungrab the masks that
        // did succeed.
        keycode_ = *keycode;
        modifiers_ = base;
        ignored_ = static_cast<std::uint16_t>(numlock | XCB_MOD_MASK_LOCK);
        // Success needs all four grabs; otherwise the partial grabs are released.
        if (grabbed_.size() == variants.size())
            return {};
        Release();
        if (taken_elsewhere)
            //: %1 is a key combination such as Ctrl+Alt+W.
            return ShortcutProblem(
                QCoreApplication::translate("GlobalShortcut", "another program holds %1")
                    .arg(name));
        //: %1 is a key combination such as Ctrl+Alt+W.
        return ShortcutProblem(
            QCoreApplication::translate("GlobalShortcut", "the X server refused %1").arg(name));
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        // Qt's XCB platform passes events with this type name.
        if (grabbed_.empty() || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks events sent by another client, so it is masked off to get the
        // event kind.
        const int kind = event->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        // The lock bits in ignored_ are cleared, and 0xff drops the mouse-button bits of the
        // state. With Ctrl+Alt held and NumLock on, the state Control|Mod1|Mod2 becomes
        // Control|Mod1 and matches modifiers_.
        if (key->event != root_ || key->detail != keycode_ ||
            (key->state & ~ignored_ & 0xff) != modifiers_)
            return false;
        // Both press and release are consumed so that Qt never sees them, but only the press
        // triggers the callback.
        if (kind == XCB_KEY_PRESS)
            callbacks_.activated();
        return true;
    }

  private:
    // Waits for the X server to have let go, so that the key is free for others once
    // Set() returns.
    void Release() {
        for (std::uint16_t modifiers : grabbed_)
            std::free(xcb_request_check(
                connection_, xcb_ungrab_key_checked(connection_, keycode_, root_, modifiers)));
        // Clearing makes a second call do nothing, and it also turns the event filter off.
        grabbed_.clear();
    }

    ShortcutCallbacks callbacks_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_keycode_t keycode_ = 0;
    std::uint16_t modifiers_ = 0;
    std::uint16_t ignored_ = 0;
    // The masks whose grab the server accepted; empty means no shortcut is active.
    std::vector<std::uint16_t> grabbed_;
};

}  // namespace

// The caller owns the grab, and destroying it ungrabs the key and removes the event filter.
std::unique_ptr<ShortcutGrab> MakeX11Grab(const ShortcutCallbacks& callbacks) {
    return std::make_unique<X11Grab>(callbacks);
}

}  // namespace lexon
