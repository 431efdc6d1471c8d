// Preferences (Lexon menu): the global shortcut, the tray icon, what the close box
// does, and whether copied text is looked up. OK applies and stores them, Esc leaves
// them as they were.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QKeySequence>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QString>
#include <functional>

namespace lexon {

struct Preferences {
    // Empty: no global shortcut.
    QKeySequence shortcut = QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W);
    bool trayIcon = true;
    bool closeToTray = false;
    bool watchClipboard = false;

    bool operator==(const Preferences&) const = default;
};

// What a desktop binds to a key of its own where the program cannot take one.
inline constexpr const char* kSelectionCommand = "lexon --popup --selection";

class PreferencesDialog : public QDialog {
    Q_OBJECT

  public:
    // `apply` applies and stores the chosen preferences and gives back why the shortcut
    // could not be taken (empty when it was). `problem` is why the current one was not.
    PreferencesDialog(QWidget* parent, const Preferences& current, const QString& problem,
                      std::function<QString(const Preferences&)> apply);

    Preferences Chosen() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowProblem(const QString& problem);
    void Apply();

    std::function<QString(const Preferences&)> apply_;
    QKeySequenceEdit* shortcut_;
    QLabel* problem_;
    QCheckBox* trayIcon_;
    QCheckBox* closeToTray_;
    QCheckBox* watchClipboard_;
};

}  // namespace lexon
