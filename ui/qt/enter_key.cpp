#include "ui/qt/enter_key.h"

#include <QEvent>
#include <QKeyEvent>

namespace lexon {
namespace {

// A push button that is neither default nor auto-default ignores Enter and passes it
// to its window; this takes the key first.
class EnterPresses : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto* button = static_cast<QPushButton*>(watched);
        if (button->isEnabled())
            button->click();
        return true;
    }
};

}  // namespace

void PressOnEnter(QPushButton* button) {
    button->installEventFilter(new EnterPresses(button));
}

}  // namespace lexon
