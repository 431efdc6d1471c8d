// Shows the transcript's lines by kind, in colours taken from the pane's palette so
// that a dark theme stays readable: the server's status and dot lines dimmed, the
// header of each definition bold, the client's "!" lines in an error colour, and
// cross-references in braces as links to the word they name.
//
// Only the look changes, never the document: the looks are the layout's own, given
// to a line when the pane lays it out to show it, so a reply of any size costs no
// more than telling each line's kind as it comes in. Copying and reading the text
// back give it as received.
#pragma once

#include <QList>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTextLayout>

#include "client/reply_markup.h"

namespace lexon {

// How a line of each kind looks on `palette`; a text line keeps the pane's own look.
QTextCharFormat LineFormat(LineKind kind, const QPalette& palette);
QTextCharFormat LinkFormat(const QPalette& palette);

class TranscriptStyler {
  public:
    // Gives the pane a new document, whose layout shows the looks; it comes before
    // anything else is done to the pane's document.
    explicit TranscriptStyler(QPlainTextEdit* pane);

    // `shown` has been appended from `start` on: each line it completes gets its
    // kind; the last line, while it is still being received, the kind it has so far.
    void Appended(int start, const QString& shown);

    // The kind of a line of the pane: its own, or that of the line it continues.
    static LineKind KindOf(QTextBlock block);
    // The cross-references that a line's row shows, with its row before.
    static std::vector<CrossReference> ReferencesIn(const QTextBlock& block);
    // The looks that a row of the pane is shown with.
    static QList<QTextLayout::FormatRange> LooksOf(const QTextBlock& block,
                                                   const QPalette& palette);
    // The word of the cross-reference shown at `point` of the pane's viewport, if any.
    QString LinkAt(const QPoint& point) const;

  private:
    QPlainTextEdit* pane_;
    LineKinds kinds_;
};

}  // namespace lexon
