// Text at the widget boundary: the program's 8-bit text in the local code page on one
// side, Qt's Unicode strings on the other.
#pragma once

#include <QString>
#include <QValidator>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "encoding/code_page.h"
#include "encoding/utf8.h"

namespace lexon {

inline QString ToQt(const std::string& local) {
    return QString::fromStdString(Local2Unicode(local));
}

// Nothing when the text holds a character that the local code page cannot hold.
inline std::optional<std::string> FromQt(const QString& text) {
    return Unicode2Local(text.toStdString());
}

// UTF-8 that arrives in pieces cut anywhere, as Unicode: the end of a piece that
// starts a character is held until the rest of it comes, so a character split
// between two pieces shows whole. A malformed byte shows as U+FFFD.
class Utf8Stream {
  public:
    // The characters of the piece, and of what was held before it, that are complete.
    QString Decode(std::string_view piece) {
        std::string joined;
        if (!held_.empty()) {
            joined = std::exchange(held_, std::string()).append(piece);
            piece = joined;
        }
        const std::size_t tail = IncompleteUtf8Tail(piece);
        held_.assign(piece.substr(piece.size() - tail));
        piece.remove_suffix(tail);
        return QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()));
    }

    // Whether the start of a character is held.
    bool Holding() const { return !held_.empty(); }

    // The end of the stream: what is held is a character cut off, one U+FFFD a byte.
    QString Finish() {
        const std::string held = std::exchange(held_, std::string());
        return QString::fromUtf8(held.data(), static_cast<qsizetype>(held.size()));
    }

  private:
    std::string held_;
};

// Refuses a typed or pasted character that the local code page cannot hold, so a box
// never shows what the program could not send or store; while `anyCharacter` answers
// true (the input line, while a server that speaks UTF-8 is selected) every character
// is taken. Line breaks (and the byte 1A, which ends a settings file) are dropped: a
// box holds one line.
class LocalTextValidator : public QValidator {
  public:
    explicit LocalTextValidator(QObject* parent, std::function<bool()> anyCharacter = {})
        : QValidator(parent), anyCharacter_(std::move(anyCharacter)) {}

    State validate(QString& input, int& pos) const override {
        for (qsizetype i = input.size(); i-- > 0;) {
            const char16_t c = input[i].unicode();
            if (c == u'\r' || c == u'\n' || c == 0x1A) {
                input.remove(i, 1);
                if (i < pos)
                    --pos;
            }
        }
        if (anyCharacter_ && anyCharacter_())
            return Acceptable;
        return FromQt(input) ? Acceptable : Invalid;
    }

  private:
    std::function<bool()> anyCharacter_;
};

}  // namespace lexon
