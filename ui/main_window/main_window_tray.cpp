// Looking up from other programs: the global shortcut, the tray icon, the clipboard
// watch and Preferences, which sets them and keeps them in view.ini.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include "client/transcript.h"
#include "ui/main_window/main_window.h"
#include "ui/popup/selected_text.h"
#include "ui/qt/message_box.h"

namespace lexon {

void TForm1::SetUpLookUpsFromOtherPrograms() {
    // The window's own icon, read once: reading the pictures again costs a start a
    // millisecond.
    tray_ = new TrayIcon(this, windowIcon(),
                         {.lookUpSelection = [this] { LookUpSelectionInPopup(); },
                          .show = [this] { ShowWindow(); },
                          .preferences = [this] { ShowPreferences(); },
                          .quit = [this] { Quit(); }});
    clipboardWatch_ =
        new ClipboardWatch(this, [this](const QString& copied) { PopupLookUp(copied); });
    globalShortcut_ = new GlobalShortcut(this);
    // The key again closes the popup it opened.
    connect(globalShortcut_, &GlobalShortcut::activated, this, [this] {
        if (!ClosePopup())
            LookUpSelectionInPopup();
    });
    connect(globalShortcut_, &GlobalShortcut::failed, this, [this] { GlobalShortcutFailed(); });
    const ViewState& view = memory_->View();
    tray_->SetOn(view.trayIcon);
    clipboardWatch_->SetOn(view.watchClipboard);
    TakeGlobalShortcut();
}

// Reading the selection may copy it (Windows sends the program in front Ctrl+C, then
// puts the user's clipboard back): neither copy is the user's.
void TForm1::LookUpSelectionInPopup() {
    clipboardWatch_->Pause();
    ReadSelectedText(this, [this](const QString& text) {
        clipboardWatch_->Resume();
        PopupLookUp(text);
    });
}

QString TForm1::SetGlobalShortcut(const QKeySequence& keys) {
    return globalShortcut_->Set(keys) ? QString() : globalShortcut_->Problem();
}

// A desktop may refuse the key after it seemed taken (the portal answers later).
void TForm1::GlobalShortcutFailed() {
    shortcutProblem_ = globalShortcut_->Problem();
    AddLine(*this, shortcutProblem_.toStdString(), Charset::Utf8);
}

QKeySequence TForm1::GlobalShortcutKeys() const {
    return CurrentPreferences().shortcut;
}

Preferences TForm1::CurrentPreferences() const {
    const ViewState& view = memory_->View();
    return {QKeySequence::fromString(QString::fromStdString(view.globalShortcut),
                                     QKeySequence::PortableText),
            view.trayIcon, view.closeToTray, view.watchClipboard};
}

void TForm1::TakeGlobalShortcut() {
    shortcutProblem_ = SetGlobalShortcut(GlobalShortcutKeys());
    if (!shortcutProblem_.isEmpty())
        AddLine(*this, shortcutProblem_.toStdString(), Charset::Utf8);
}

void TForm1::ShowPreferences() {
    PreferencesDialog dialog(
        this, CurrentPreferences(), shortcutProblem_,
        [this](const Preferences& chosen) { return ApplyPreferences(chosen); });
    dialog.exec();
}

// Stored at once, as a close would store them: a session that never closes keeps them.
QString TForm1::ApplyPreferences(const Preferences& chosen) {
    const Preferences before = CurrentPreferences();
    ViewState& view = memory_->View();
    view.globalShortcut = chosen.shortcut.toString(QKeySequence::PortableText).toStdString();
    view.trayIcon = chosen.trayIcon;
    view.closeToTray = chosen.closeToTray;
    view.watchClipboard = chosen.watchClipboard;
    memory_->SaveAll();
    tray_->SetOn(chosen.trayIcon);
    clipboardWatch_->SetOn(chosen.watchClipboard);
    if (chosen.shortcut != before.shortcut || !shortcutProblem_.isEmpty())
        TakeGlobalShortcut();
    return shortcutProblem_;
}

void TForm1::ShowWindow() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    // The offscreen platform stacks no windows and says so for every raise.
    if (QGuiApplication::platformName() != "offscreen")
        raise();
    activateWindow();
}

// A window that waits in the tray is no window that the last-window rule sees:
// closing it ends the program only once that rule holds again.
bool TForm1::Quit() {
    quitting_ = true;
    const bool inTray = isHidden();
    QGuiApplication::setQuitOnLastWindowClosed(true);
    const bool closed = close();
    quitting_ = false;
    if (!closed)
        QGuiApplication::setQuitOnLastWindowClosed(!inTray);
    return closed;
}

// A session's end closes the window as Quit does, or asks it to on some desktops.
bool TForm1::KeepInTray() {
    const ViewState& view = memory_->View();
    if (quitting_ || !view.closeToTray || !view.trayIcon || qApp->isSavingSession())
        return false;
    if (readOnce_)
        RunGuarded(this, [this] { client_.SaveSettings(); });
    RememberAtClose();
    // Dialogs and popups shown while the window hides must not end the program when
    // they close.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    hide();
    return true;
}

}  // namespace lexon
