#include <QDBusConnection>
#include <QGuiApplication>

#include "ui/popup/global_shortcut_linux.h"

namespace lexon {

// An X11 session lets any client grab a key on the root window; a Wayland compositor
// lets no client see keys meant for others, so there the desktop's portal is asked.
std::unique_ptr<ShortcutGrab> MakeShortcutGrab(const ShortcutCallbacks& callbacks) {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return MakeX11Grab(callbacks);
    return MakePortalGrab(QDBusConnection::sessionBus(), callbacks);
}

}  // namespace lexon
