// The settings module's warnings and notices as message boxes.
#pragma once

#include <QWidget>

#include "settings/notifier.h"
#include "ui/qt/message_box.h"

namespace lexon {

// Forwards each warning to a warning box with an OK button, and each notice to the plain notice
// box.
class BoxNotifier : public Notifier {
  public:
    explicit BoxNotifier(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Warning(const std::string& text) override {
        MessageBoxes::Show(parent_, text, MsgKind::Warning, MsgButtons::Ok);
    }
    void Notice(const std::string& text) override { MessageBoxes::ShowNotice(parent_, text); }

  private:
    // Not owned, and it may be null; SetParent can replace it before later boxes are shown.
    QWidget* parent_;
};

}  // namespace lexon
