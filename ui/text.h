// Text at the widget boundary: the program's 8-bit text in the local code page on one
// side, Qt's Unicode strings on the other.
#pragma once

#include <QString>
#include <QValidator>
#include <optional>
#include <string>

#include "encoding/code_page.h"

namespace lexon {

inline QString ToQt(const std::string& local) {
    return QString::fromStdString(Local2Unicode(local));
}

// Nothing when the text holds a character that the local code page cannot hold.
inline std::optional<std::string> FromQt(const QString& text) {
    return Unicode2Local(text.toStdString());
}

// Refuses a typed or pasted character that the local code page cannot hold, so a box
// never shows what the program could not send or store.
class LocalTextValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return FromQt(input) ? Acceptable : Invalid;
    }
};

}  // namespace lexon
