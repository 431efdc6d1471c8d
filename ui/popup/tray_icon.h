// The icon in the desktop's tray, where the desktop has one, and its menu.
#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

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

  private:
    void Make();

    QIcon picture_;
    Actions actions_;
    // The icon and its menu cost a start a millisecond or more: they are made only
    // where a tray shows them.
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace lexon
