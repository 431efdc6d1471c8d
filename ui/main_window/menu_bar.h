// The main window's menu bar: every command of the window with its keys, so that the
// program can be found out without its manual. Each entry is one line below.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <vector>

namespace lexon {

class TForm1;

class MenuBar : public QMenuBar {
    Q_OBJECT

  public:
    explicit MenuBar(TForm1& window);

    QMenu* Lexon;
    QMenu* Edit;
    QMenu* View;
    QMenu* Go;
    QMenu* Help;

  private:
    // An entry of `menu` that runs `command`; its keys work wherever the window has the
    // focus, unless the focused control takes them for itself (Ctrl+C in the input line).
    QAction* Entry(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                   std::function<void()> command);
    // An entry that is checked or not, starting as `on`; `set` hears of each change.
    QAction* Switch(QMenu* menu, const QString& text, const QList<QKeySequence>& keys, bool on,
                    std::function<void(bool)> set);
    // A menu that has no entries yet shows no title.
    void HideEmptyMenus();
    // The Go menu's last entries: the words last looked up, each looked up again when
    // chosen.
    void ListRecentWords();
    void ShowAbout();

    TForm1& window_;
    std::vector<QAction*> recent_;
};

}  // namespace lexon
