#pragma once

// A key combination taken for the whole desktop: pressed in any program, it reaches
// Lexon. How it is taken depends on the system and the session:
// - Windows: RegisterHotKey (global_shortcut_windows.cpp);
// - X11 (Qt on xcb): XGrabKey on the root window through Qt's own connection, with
//   the NumLock and CapsLock variants (global_shortcut_x11.cpp);
// - any other Linux session (Wayland): the desktop portal's GlobalShortcuts interface
//   over D-Bus, where the desktop offers it (global_shortcut_portal.cpp).
// global_shortcut_posix.cpp chooses between the two Linux ways at run time.

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace lexon {

// One way of taking a key for the desktop. Take() gives back what it held first; an
// empty sequence only gives back, and any other holds one combination. It returns
// the problem as one line for the transcript, empty when the key is taken (or asked
// for, where the desktop answers later: then `failed` carries the line).
class ShortcutGrab {
  public:
    virtual ~ShortcutGrab() = default;
    virtual QString Take(const QKeySequence& keys) = 0;
};

struct ShortcutCallbacks {
    std::function<void()> activated;
    std::function<void(const QString&)> failed;
};

// The way that this system and session use.
std::unique_ptr<ShortcutGrab> MakeShortcutGrab(const ShortcutCallbacks& callbacks);

// The line for a key that cannot be taken: what went wrong, and the command to bind
// on the desktop instead.
QString ShortcutProblem(const QString& reason);

class GlobalShortcut : public QObject {
    Q_OBJECT
  public:
    explicit GlobalShortcut(QObject* parent = nullptr);
    ~GlobalShortcut() override;
    // Takes `keys` for the whole desktop, giving back what it held; an empty sequence
    // only gives back. False when it cannot, and Problem() then says why, as one line
    // for the transcript ("! ...": taken by another program, no portal, ...).
    bool Set(const QKeySequence& keys);
    QString Problem() const;

  signals:
    void activated();
    // The desktop refused the key after Set() had asked for it (the portal answers
    // later); Problem() holds the line.
    void failed();

  private:
    std::unique_ptr<ShortcutGrab> grab_;
    QString problem_;
};

}  // namespace lexon
