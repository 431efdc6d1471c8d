// The transcript's widget. To show a very long line the pane breaks it into rows of
// its own (see TranscriptView), each a block of the document that is marked as
// continuing the line before it. What is copied or dragged from the pane is the text
// as it came: those breaks are left out, real line ends kept.
#pragma once

#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>

namespace lexon {

// The document's text from `start` to `end`, without the pane's own row breaks.
QString TextWithoutRowBreaks(const QTextDocument& document, int start, int end);

class TranscriptPane : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;
    // A bar of the window (the find bar) takes room below the text without covering it.
    using QPlainTextEdit::setViewportMargins;

  protected:
    QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace lexon
