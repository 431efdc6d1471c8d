/*
 * Holds the tray icon's picture and four action callbacks, and builds the icon and its menu on
 * demand. The first SetOn that asks to show them on a desktop with a tray calls Make; later calls
 * only set visibility. Each menu entry runs one callback, and a Trigger activation of the icon
 * runs the show callback.
 */
#include "ui/popup/tray_icon.h"

#include <utility>

namespace lexon {

TrayIcon::TrayIcon(QObject* parent, const QIcon& icon, Actions actions)
    : QObject(parent), picture_(icon), actions_(std::move(actions)) {}

void TrayIcon::Make() {
    menu_ = std::make_unique<QMenu>();
    menu_->setObjectName("TrayMenu");
    connect(menu_->addAction(tr("&Look up selection")), &QAction::triggered, this,
            actions_.lookUpSelection);
    // A copy of the show callback: both the menu entry and the click lambda hold their own, so
    // neither reads actions_ through this.
    const std::function<void()> show = actions_.show;
    connect(menu_->addAction(tr("&Show Lexon")), &QAction::triggered, this, show);
    connect(menu_->addAction(tr("&Preferences...")), &QAction::triggered, this,
            actions_.preferences);
    menu_->addSeparator();
    connect(menu_->addAction(tr("&Quit")), &QAction::triggered, this, actions_.quit);
    icon_ = std::make_unique<QSystemTrayIcon>(picture_);
    // setContextMenu does not take the menu over; icon_ is declared after menu_, so it is
    // destroyed first and never points at a freed menu.
    icon_->setContextMenu(menu_.get());
    icon_->setToolTip(QStringLiteral("Lexon Client"));
    // A click on the icon brings the window back; the menu is on the other button.
    connect(icon_.get(), &QSystemTrayIcon::activated, this,
            [show](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    show();
            });
}

void TrayIcon::SetOn(bool on) {
    // Asking for the icon where no tray exists counts as asking to hide it, so an icon made
    // earlier is hidden rather than left showing.
    const bool shown = on && QSystemTrayIcon::isSystemTrayAvailable();
    if (shown && !icon_)
        Make();
    // Turning the icon off before it was ever made leaves icon_ null and does nothing.
    if (icon_)
        icon_->setVisible(shown);
}

}  // namespace lexon
