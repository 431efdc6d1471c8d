/*
 * Builds every menu of the main window in the constructor, each entry through Entry or Switch,
 * which tie a QAction's keys and signal to a lambda calling the TForm1 it was given. The lambdas
 * hold the window by reference and are connected with the menu bar as context, so they stop firing
 * when the bar goes; the bar itself is the window's child. The Go menu's tail is rebuilt from the
 * window's recent words each time it opens, and the About box lives only until it is closed.
 */
#include "ui/main_window/menu_bar.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <utility>

#include "ui/main_window/keyboard_help.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/message_box.h"

namespace lexon {
namespace {

// Copy and Select all act on the input line while it has the focus, as its own keys
// do, and else on the transcript.
QLineEdit* FocusedLine() {
    // Null when the focus is elsewhere or on a widget that is not a QLineEdit, such as the
    // transcript itself.
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// The Windows keyboard scheme has no standard key for Quit, where its users know
// Alt+F4, which closes the window there.
QList<QKeySequence> QuitKeys() {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    // keyBindings gives the platform scheme's keys for Quit; an empty list means the scheme has
    // none, and Alt+F4 is used instead, so the entry always has a key.
    return keys.isEmpty() ? QList<QKeySequence>{Qt::ALT | Qt::Key_F4} : keys;
}

}  // namespace

MenuBar::MenuBar(TForm1& window) : QMenuBar(&window), window_(window) {
    setObjectName("MenuBar");
    TForm1& w = window;

    Lexon = addMenu(tr("&Lexon"));
    Entry(Lexon, tr("&Connect"), {}, [&w] { w.Button1->click(); });
    Entry(Lexon, tr("&Setup..."), {}, [&w] { w.Setup->click(); });
    Entry(Lexon, tr("&Preferences..."), {}, [&w] { w.ShowPreferences(); });
    Entry(Lexon, tr("Save transcript &as..."), {QKeySequence::Save},
          [&w] { RunGuarded(&w, [&w] { w.SaveTranscriptAs(); }); });
    QAction* saveSelection =
        Entry(Lexon, tr("Save s&election as..."), {Qt::CTRL | Qt::SHIFT | Qt::Key_S},
              [&w] { RunGuarded(&w, [&w] { w.SaveSelectionAs(); }); });
    // Starts disabled because the transcript has no selection yet; copyAvailable then turns it on
    // and off as text is selected and deselected.
    saveSelection->setEnabled(false);
    connect(w.Memo1, &QPlainTextEdit::copyAvailable, saveSelection, &QAction::setEnabled);
    Lexon->addSeparator();
    Entry(Lexon, tr("&Quit"), QuitKeys(), [&w] { w.Quit(); });

    Edit = addMenu(tr("&Edit"));
    Entry(Edit, tr("&Copy"), {QKeySequence::Copy}, [&w] {
        QLineEdit* line = FocusedLine();
        line != nullptr ? line->copy() : w.Memo1->copy();
    });
    Entry(Edit, tr("Select &all"), {QKeySequence::SelectAll}, [&w] {
        QLineEdit* line = FocusedLine();
        line != nullptr ? line->selectAll() : w.Memo1->selectAll();
    });
    Edit->addSeparator();
    Entry(Edit, tr("&Find..."), {QKeySequence::Find}, [&w] { w.Find().Open(); });
    Entry(Edit, tr("Find &next"), {Qt::Key_F3}, [&w] { w.Find().Next(); });
    Entry(Edit, tr("Find &previous"), {Qt::SHIFT | Qt::Key_F3}, [&w] { w.Find().Previous(); });
    Entry(Edit, tr("Find &words..."), {Qt::CTRL | Qt::Key_M}, [&w] { w.FindWords().Open(); });
    Edit->addSeparator();
    // Not Alt+L, which opens the Lexon menu.
    Entry(Edit, tr("&Look up selection"), {Qt::CTRL | Qt::SHIFT | Qt::Key_L},
          [&w] { w.Links().LookUpSelection(); });

    View = addMenu(tr("&View"));
    // Ctrl+= is Ctrl+plus without Shift on most keyboards.
    Entry(View, tr("Zoom &in"), {QKeySequence::ZoomIn, Qt::CTRL | Qt::Key_Equal},
          [&w] { w.Zoom().Zoom(1); });
    Entry(View, tr("Zoom &out"), {QKeySequence::ZoomOut}, [&w] { w.Zoom().Zoom(-1); });
    Entry(View, tr("&Normal size"), {Qt::CTRL | Qt::Key_0}, [&w] { w.Zoom().ZoomNormal(); });
    View->addSeparator();
    // ProtocolLinesShown and LinesWrapped give the state at construction, so each check mark
    // starts out matching what the view shows.
    Switch(View, tr("&Protocol lines"), {Qt::CTRL | Qt::SHIFT | Qt::Key_P}, w.ProtocolLinesShown(),
           [&w](bool on) { w.ShowProtocolLines(on); });
    Switch(View, tr("&Wrap long lines"), {}, w.LinesWrapped(), [&w](bool on) { w.WrapLines(on); });

    Go = addMenu(tr("&Go"));
    Entry(Go, tr("&Back"), {Qt::ALT | Qt::Key_Left}, [&w] { w.GoBack(); });
    Entry(Go, tr("&Forward"), {Qt::ALT | Qt::Key_Right}, [&w] { w.GoForward(); });
    Go->addSeparator();
    // The words last looked up, newest first, as they stand when the menu opens.
    connect(Go, &QMenu::aboutToShow, this, [this] { ListRecentWords(); });

    Help = addMenu(tr("&Help"));
    Entry(Help, tr("&Keyboard shortcuts"), {QKeySequence::HelpContents},
          [this] { ShowKeyboardHelp(&window_, *this, window_.GlobalShortcutKeys()); });
    Entry(Help, tr("&About Lexon Client"), {}, [this] { ShowAbout(); });

    HideEmptyMenus();
}

QAction* MenuBar::Entry(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                        std::function<void()> command) {
    QAction* action = menu->addAction(text);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, std::move(command));
    return action;
}

QAction* MenuBar::Switch(QMenu* menu, const QString& text, const QList<QKeySequence>& keys, bool on,
                         std::function<void(bool)> set) {
    QAction* action = menu->addAction(text);
    action->setShortcuts(keys);
    action->setCheckable(true);
    // Checked before the toggled signal is connected, so setting the starting state does not call
    // `set`, which would store the view again at construction.
    action->setChecked(on);
    connect(action, &QAction::toggled, this, std::move(set));
    return action;
}

void MenuBar::ListRecentWords() {
    // std::exchange empties recent_ and hands back the entries of the last opening; deleting them
    // takes them out of the menu, so the list never grows across openings while Back, Forward and
    // the separator stay.
    for (QAction* old : std::exchange(recent_, {}))
        delete old;
    for (const QString& word : window_.RecentWords()) {
        // As typed: an "&" in a word marks no shortcut key.
        QAction* action = Go->addAction(QString(word).replace('&', "&&"));
        // `word` is copied into the lambda, so the entry looks up the word as it was listed,
        // whatever recent_ holds later.
        connect(action, &QAction::triggered, this, [this, word] { window_.LookUp(word); });
        recent_.push_back(action);
    }
}

void MenuBar::HideEmptyMenus() {
    // menuAction is the menu's title in the bar; hiding it hides the whole menu, and each menu is
    // checked only here, at construction.
    for (QMenu* menu : {Lexon, Edit, View, Go, Help})
        menu->menuAction()->setVisible(!menu->isEmpty());
}

void MenuBar::ShowAbout() {
    auto* box = new QMessageBox(QMessageBox::Information, tr("About Lexon Client"),
                                tr("Lexon Client %1\n\nLooks words up on dictionary servers "
                                   "(DICT, RFC 2229).")
                                    .arg(QStringLiteral(LEXON_VERSION)),
                                QMessageBox::Ok, &window_);
    box->setObjectName("About");
    // With WA_DeleteOnClose and no modality the box frees itself when closed and does not block
    // the window; each choice of the entry opens a new box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

}  // namespace lexon
