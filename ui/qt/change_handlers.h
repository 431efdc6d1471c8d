// Change handlers of edit boxes, check boxes and radio buttons that run alike for the
// user's changes and for the program's own: a handler runs when the user edits or
// clicks, and when code sets a text or a state that differs from the present one.
// Qt's user signals (textEdited, clicked) do not fire for code, and its change
// signals would swallow a handler's error; so code goes through SetText, SetChecked
// and Check, and an error of a handler that they set off reaches their caller.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <map>
#include <string>

namespace lexon {

class ChangeHandlers {
  public:
    // `owner` is the window whose error box shows an error of a user-driven run.
    explicit ChangeHandlers(QWidget* owner) : owner_(owner) {}

    // Runs `handler` after every edit by the user. The box takes only text that the
    // local code page can hold.
    void OnChange(QLineEdit* edit, std::function<void()> handler);
    // Runs `handler` after every click by the user.
    void OnClick(QAbstractButton* button, std::function<void()> handler);

    void SetText(QLineEdit* edit, const std::string& text);
    void SetChecked(QCheckBox* box, bool checked);
    // A radio button's handler runs when it becomes checked; the one that its group
    // unchecks runs nothing.
    void Check(QRadioButton* button);

  private:
    void Run(const QObject* control) const;

    QWidget* owner_;
    std::map<const QObject*, std::function<void()>> handlers_;
};

// The text of a box as local text; every box of ours holds only such text.
std::string LocalText(const QLineEdit* edit);

}  // namespace lexon
