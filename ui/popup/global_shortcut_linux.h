#pragma once

// The two ways a Linux session takes a key for the desktop; MakeShortcutGrab picks one.

#include <QDBusConnection>

#include "ui/popup/global_shortcut.h"

namespace lexon {

// XGrabKey on the root window of Qt's own X connection (Qt on xcb only).
std::unique_ptr<ShortcutGrab> MakeX11Grab(const ShortcutCallbacks& callbacks);

// The desktop portal's GlobalShortcuts interface on `bus` (the session bus).
std::unique_ptr<ShortcutGrab> MakePortalGrab(const QDBusConnection& bus,
                                             const ShortcutCallbacks& callbacks);

}  // namespace lexon
