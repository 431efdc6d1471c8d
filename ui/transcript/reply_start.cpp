#include "ui/transcript/reply_start.h"

#include <QScrollBar>
#include <QTextBlock>

#include "ui/transcript/reply_navigation.h"

namespace lexon {

void ReplyStart::MarkEcho() {
    const QTextBlock last = pane_->document()->lastBlock();
    // An empty last line follows the echo's line end.
    const QTextBlock echo = last.length() == 1 ? last.previous() : last;
    echo_ = echo.isValid() ? QTextCursor(echo) : QTextCursor();
}

// The reply is shown from its start, and going back goes there, so that one step
// back leaves the reply.
void ReplyStart::Mark() {
    QTextBlock start = echo_.isNull() ? pane_->document()->lastBlock().previous() : echo_.block();
    echo_ = QTextCursor();
    marked_ = true;
    atTop_ = !start.isValid();
    if (atTop_)
        start = pane_->document()->firstBlock();
    MarkReplyStartLine(start);
    mark_ = QTextCursor(pane_->document());
    if (!atTop_)
        mark_.setPosition(start.position());
}

// The pane scrolls by the rows it shows: the bar's value is the row at the top. A
// start above the top means the reply does not fit.
void ReplyStart::Show() {
    if (!marked_)
        return;
    marked_ = false;
    const int first = atTop_ ? 0 : pane_->document()->findBlock(mark_.position()).firstLineNumber();
    mark_ = QTextCursor();
    QScrollBar* bar = pane_->verticalScrollBar();
    if (first < bar->value())
        bar->setValue(first);
}

}  // namespace lexon
