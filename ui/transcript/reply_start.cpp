#include "ui/transcript/reply_start.h"

#include <QScrollBar>
#include <QTextBlock>

#include "ui/transcript/reply_navigation.h"

namespace lexon {

void ReplyStart::Mark() {
    const QTextBlock last = pane_->document()->lastBlock();
    marked_ = true;
    atTop_ = last.position() == 0;
    // The line before holds the look-up's echo: the reply is shown from there, and
    // going back goes there, so that one step back leaves the reply.
    MarkReplyStartLine(atTop_ ? last : last.previous());
    mark_ = QTextCursor(pane_->document());
    if (!atTop_)
        mark_.setPosition(last.position() - 1);
}

// The pane scrolls by whole lines: the bar's value is the line at the top. A start
// above the top means the reply does not fit.
void ReplyStart::Show() {
    if (!marked_)
        return;
    marked_ = false;
    const int first = atTop_ ? 0 : pane_->document()->findBlock(mark_.position()).blockNumber();
    mark_ = QTextCursor();
    QScrollBar* bar = pane_->verticalScrollBar();
    if (first < bar->value())
        bar->setValue(first);
}

}  // namespace lexon
