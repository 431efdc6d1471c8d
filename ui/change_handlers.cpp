#include "ui/change_handlers.h"

#include <QValidator>
#include <utility>

#include "ui/message_box.h"
#include "ui/text.h"

namespace lexon {
namespace {

// Refuses a typed or pasted character that the local code page cannot hold, so the
// box never shows what the settings could not store. Line breaks (and the byte 1A,
// which ends a settings file) are dropped: a box holds one line.
class LocalTextValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        for (qsizetype i = input.size(); i-- > 0;) {
            const char16_t c = input[i].unicode();
            if (c == u'\r' || c == u'\n' || c == 0x1A) {
                input.remove(i, 1);
                if (i < pos)
                    --pos;
            }
        }
        return FromQt(input) ? Acceptable : Invalid;
    }
};

}  // namespace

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
    Run(edit);
}

void ChangeHandlers::SetChecked(QCheckBox* box, bool checked) {
    if (box->isChecked() == checked)
        return;
    box->setChecked(checked);
    Run(box);
}

void ChangeHandlers::Check(QRadioButton* button) {
    if (button->isChecked())
        return;
    button->setChecked(true);
    Run(button);
}

void ChangeHandlers::Run(const QObject* control) const {
    if (const auto found = handlers_.find(control); found != handlers_.end())
        found->second();
}

std::string LocalText(const QLineEdit* edit) {
    return FromQt(edit->text()).value();
}

}  // namespace lexon
