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
// never shows what the program could not send or store. Line breaks (and the byte 1A,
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

}  // namespace lexon
