#include "ui/popup/preferences_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <utility>

namespace lexon {

PreferencesDialog::PreferencesDialog(QWidget* parent, const Preferences& current,
                                     const QString& problem,
                                     std::function<QString(const Preferences&)> apply)
    : QDialog(parent), apply_(std::move(apply)) {
    setObjectName("Preferences");
    setWindowTitle(tr("Preferences"));

    shortcut_ = new QKeySequenceEdit(current.shortcut, this);
    shortcut_->setObjectName("GlobalShortcut");
    shortcut_->setClearButtonEnabled(true);
    shortcut_->setAccessibleName(tr("Shortcut in every program"));
    shortcut_->setToolTip(
        tr("Looks up the text selected in the program in front; "
           "empty turns it off"));
    // One key combination: a second one pressed replaces the first.
    connect(shortcut_, &QKeySequenceEdit::keySequenceChanged, this,
            [this](const QKeySequence& keys) {
                if (keys.count() > 1)
                    shortcut_->setKeySequence(QKeySequence(keys[keys.count() - 1]));
            });
    shortcut_->installEventFilter(this);
    problem_ = new QLabel(this);
    problem_->setObjectName("ShortcutProblem");
    problem_->setWordWrap(true);
    problem_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    trayIcon_ = new QCheckBox(tr("Show the &tray icon"), this);
    trayIcon_->setObjectName("TrayIcon");
    trayIcon_->setChecked(current.trayIcon);
    closeToTray_ = new QCheckBox(tr("C&losing the window keeps Lexon in the tray"), this);
    closeToTray_->setObjectName("CloseToTray");
    closeToTray_->setChecked(current.closeToTray);
    // Without the icon, a closed window would keep running out of sight.
    closeToTray_->setEnabled(current.trayIcon);
    connect(trayIcon_, &QCheckBox::toggled, closeToTray_, &QCheckBox::setEnabled);
    watchClipboard_ = new QCheckBox(tr("Look up what I &copy"), this);
    watchClipboard_->setObjectName("WatchClipboard");
    watchClipboard_->setChecked(current.watchClipboard);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Apply(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("&Shortcut in every program:"), shortcut_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(trayIcon_);
    layout->addWidget(closeToTray_);
    layout->addWidget(watchClipboard_);
    layout->addStretch();
    layout->addWidget(buttons);
    ShowProblem(problem);
}

// The shortcut field would take Esc and Enter as a shortcut; no desktop-wide shortcut
// is either, and the dialog's keys keep working there.
bool PreferencesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == shortcut_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Escape) {
                reject();
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Apply();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

Preferences PreferencesDialog::Chosen() const {
    return {shortcut_->keySequence(), trayIcon_->isChecked(),
            trayIcon_->isChecked() && closeToTray_->isChecked(), watchClipboard_->isChecked()};
}

void PreferencesDialog::ShowProblem(const QString& problem) {
    //: %1 says why the shortcut could not be taken; %2 is a command line to bind to a key.
    problem_->setText(tr("%1\nBind this command to a key in your desktop's keyboard settings "
                         "instead: %2")
                          .arg(problem, QString::fromLatin1(kSelectionCommand)));
    problem_->setVisible(!problem.isEmpty());
}

// The rest is kept when the shortcut cannot be taken; the dialog stays open to say
// what to bind instead.
void PreferencesDialog::Apply() {
    const QString problem = apply_(Chosen());
    if (problem.isEmpty()) {
        accept();
        return;
    }
    ShowProblem(problem);
    adjustSize();
}

}  // namespace lexon
