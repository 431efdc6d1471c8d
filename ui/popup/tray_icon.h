// The icon in the desktop's tray, where the desktop has one, and its menu.
#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>

namespace lexon {

class TrayIcon : public QObject {
    Q_OBJECT

  public:
    struct Actions {
        std::function<void()> lookUpSelection;
        std::function<void()> show;
        std::function<void()> preferences;
        std::function<void()> quit;
    };

    TrayIcon(QObject* parent, const QIcon& icon, Actions actions);

    // Shows or hides the icon; a desktop without a tray shows none.
    void SetOn(bool on);
    QMenu& Menu() { return menu_; }

  private:
    QMenu menu_;
    QSystemTrayIcon icon_;
};

}  // namespace lexon
