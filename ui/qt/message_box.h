// Every message box of the program, with one seam through which tests answer them
// without a person, and the event boundary that turns an escaped error into the
// default error box.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/ports.h"

namespace lexon {

class MessageBoxes {
  public:
    // A modal box of the given kind ("Warning", "Error", ... as its title, and the
    // kind's icon). In a Yes/No box Yes is the default button and Esc answers No.
    static MsgResult Show(QWidget* parent, const std::string& text, MsgKind kind,
                          MsgButtons buttons);
    // The default error box: the program's title, the error icon, the message.
    static void ShowError(QWidget* parent, const std::string& message);
    // A plain box with the program's title and an OK button.
    static void ShowNotice(QWidget* parent, const std::string& text);

    // The seam for tests: a box is answered with the next queued answer, or else with
    // the default answer when one is set, instead of being shown.
    static void SetNextAnswer(MsgResult answer);
    static void SetDefaultAnswer(std::optional<MsgResult> answer);

    struct Shown {
        std::string title;
        std::string text;
        MsgKind kind;
        MsgButtons buttons;
    };
    // Every box asked for since the last ClearShown, answered or shown.
    static const std::vector<Shown>& ShownBoxes();
    static void ClearShown();
};

// Runs an event handler. An exception that leaves it ends here: its message goes to
// the default error box, and whatever the handler changed before stays changed.
void RunGuarded(QWidget* parent, const std::function<void()>& handler);

}  // namespace lexon
