#include "ui/popup/tray_icon.h"

#include <utility>

namespace lexon {

TrayIcon::TrayIcon(QObject* parent, const QIcon& icon, Actions actions)
    : QObject(parent), icon_(icon) {
    menu_.setObjectName("TrayMenu");
    connect(menu_.addAction(tr("&Look up selection")), &QAction::triggered, this,
            std::move(actions.lookUpSelection));
    const std::function<void()> show = actions.show;
    connect(menu_.addAction(tr("&Show Lexon")), &QAction::triggered, this, show);
    connect(menu_.addAction(tr("&Preferences...")), &QAction::triggered, this,
            std::move(actions.preferences));
    menu_.addSeparator();
    connect(menu_.addAction(tr("&Quit")), &QAction::triggered, this, std::move(actions.quit));
    icon_.setContextMenu(&menu_);
    icon_.setToolTip(QStringLiteral("Lexon Client"));
    // A click on the icon brings the window back; the menu is on the other button.
    connect(&icon_, &QSystemTrayIcon::activated, this,
            [show](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    show();
            });
}

void TrayIcon::SetOn(bool on) {
    icon_.setVisible(on && QSystemTrayIcon::isSystemTrayAvailable());
}

}  // namespace lexon
