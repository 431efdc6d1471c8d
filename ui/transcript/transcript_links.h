// Looking words up from the transcript: one click on a cross-reference, or "Look up"
// in the transcript's menu for the selected text.
#pragma once

#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QPoint>
#include <functional>

#include "ui/transcript/transcript_styler.h"

namespace lexon {

class TranscriptLinks : public QObject {
  public:
    using LookUp = std::function<void(const QString& word)>;

    TranscriptLinks(QPlainTextEdit* pane, const TranscriptStyler& styler, LookUp lookUp);

    // The transcript's menu for a click at `pos` (in the pane's coordinates): the
    // pane's own, after "Look up" for the selection. The caller owns it.
    QMenu* Menu(const QPoint& pos);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPlainTextEdit* pane_;
    const TranscriptStyler& styler_;
    LookUp lookUp_;
    QPoint pressedAt_;
};

}  // namespace lexon
