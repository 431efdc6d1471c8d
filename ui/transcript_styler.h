// Shows the transcript's lines by kind, in colours taken from the pane's palette so
// that a dark theme stays readable: the server's status and dot lines dimmed, the
// header of each definition bold, the client's "!" lines in an error colour, and
// cross-references in braces as links whose target is the word they name. Only the
// look changes: the text stays as it was received.
#pragma once

#include <QPlainTextEdit>
#include <QTextCharFormat>

#include "client/reply_markup.h"

namespace lexon {

// How a line of each kind looks on `palette`; a text line keeps the pane's own look.
QTextCharFormat LineFormat(LineKind kind, const QPalette& palette);
QTextCharFormat LinkFormat(const QString& target, const QPalette& palette);

class TranscriptStyler {
  public:
    explicit TranscriptStyler(QPlainTextEdit* pane) : pane_(pane) {}

    // Text has been appended from `start` on. Lines are styled once complete; the
    // last line, while it is still being received, as far as it goes.
    void Appended(int start);

  private:
    QPlainTextEdit* pane_;
    LineKinds kinds_;
    CrossReferenceScanner references_;
    LineKind lineKind_ = LineKind::Text;  // of the line that the rows so far belong to
    // The look given to the last line before it was complete; text appended to it
    // takes that look too and is set back.
    LineKind lastLineLook_ = LineKind::Text;
};

}  // namespace lexon
