#include <QDBusConnection>
#include <QGuiApplication>

#include "ui/popup/global_shortcut_linux.h"

namespace lexon {
namespace {

// Without a window system (the offscreen and minimal platforms: tests, benchmarks,
// headless runs) no key of another program's can be pressed, and no user is told.
class NoDesktopGrab : public ShortcutGrab {
  public:
    QString Take(const QKeySequence&) override { return {}; }
};

}  // namespace

// An X11 session lets any client grab a key on the root window; a Wayland compositor
// lets no client see keys meant for others, so there the desktop's portal is asked.
std::unique_ptr<ShortcutGrab> MakeShortcutGrab(const ShortcutCallbacks& callbacks) {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return MakeX11Grab(callbacks);
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return std::make_unique<NoDesktopGrab>();
    return MakePortalGrab(QDBusConnection::sessionBus(), callbacks);
}

}  // namespace lexon
