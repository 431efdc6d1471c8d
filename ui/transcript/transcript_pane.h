// The transcript's widget. To show a very long line the pane breaks it into rows of
// its own (see TranscriptView), each a block of the document that is marked as
// continuing the line before it. What is copied or dragged from the pane is the text
// as it came: those breaks are left out, real line ends kept.
#pragma once

#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <QWidget>
#include <vector>

namespace lexon {

// The document's text from `start` to `end`, without the pane's own row breaks.
QString TextWithoutRowBreaks(const QTextDocument& document, int start, int end);

class TranscriptPane : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

    // The bars of the window (find, find words), a child each, take room below the
    // text while shown, without covering it, one above the other in the order added.
    void AddBar(QWidget* bar) { bars_.push_back(bar); }
    // Lays the bars out again after one was shown or hidden.
    void PlaceBars();

  protected:
    QMimeData* createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::vector<QWidget*> bars_;
};

}  // namespace lexon
