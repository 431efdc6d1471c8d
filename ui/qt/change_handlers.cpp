/*
 * Keeps one handler per control and runs it from two paths. User edits and clicks go through
 * RunGuarded, so an exception becomes an error box over owner_. The setters call the handler
 * directly, so its exception reaches their caller. The setters skip values equal to the present
 * ones, so a handler runs only on a real change.
 */
#include "ui/qt/change_handlers.h"

#include <utility>

#include "ui/qt/message_box.h"
#include "ui/qt/text.h"

namespace lexon {

void ChangeHandlers::OnChange(QLineEdit* edit, std::function<void()> handler) {
    edit->setValidator(new LocalTextValidator(edit));
    handlers_[edit] = std::move(handler);
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [this, edit] { RunGuarded(owner_, [this, edit] { Run(edit); }); });
}

void ChangeHandlers::OnClick(QAbstractButton* button, std::function<void()> handler) {
    handlers_[button] = std::move(handler);
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this, button] { RunGuarded(owner_, [this, button] { Run(button); }); });
}

void ChangeHandlers::SetText(QLineEdit* edit, const std::string& text) {
    const QString shown = ToQt(text);
    if (edit->text() == shown)
        return;
    edit->setText(shown);
    // setText does not emit textEdited, so the handler runs only from here, once.
    Run(edit);
}

void ChangeHandlers::SetChecked(QCheckBox* box, bool checked) {
    if (box->isChecked() == checked)
        return;
    box->setChecked(checked);
    // setChecked emits no clicked signal, so the handler is run here instead of through OnClick's
    // connection.
    Run(box);
}

void ChangeHandlers::Check(QRadioButton* button) {
    if (button->isChecked())
        return;
    button->setChecked(true);
    Run(button);
}

// A control without a handler runs nothing.
void ChangeHandlers::Run(const QObject* control) const {
    if (const auto found = handlers_.find(control); found != handlers_.end())
        found->second();
}

std::string LocalText(const QLineEdit* edit) {
    return FromQt(edit->text()).value();
}

}  // namespace lexon
