// The transcript's widget: a plain text pane that lets a bar of the window take room
// below its text (the find bar) without covering any of it.
#pragma once

#include <QPlainTextEdit>

namespace lexon {

class TranscriptPane : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;
    using QPlainTextEdit::setViewportMargins;
};

}  // namespace lexon
