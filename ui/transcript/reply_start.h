// After a reply taller than the view, the view shows where the reply begins, the echo
// of its look-up, not its end: reading starts at the top (the Jargon File's "hacker"
// is long).
#pragma once

#include <QPlainTextEdit>
#include <QTextCursor>

namespace lexon {

class ReplyStart {
  public:
    explicit ReplyStart(QPlainTextEdit* pane) : pane_(pane) {}

    // The reply's count begins on the transcript's last line, under the echo.
    void Mark();
    // The reply is complete and the view is at the transcript's end.
    void Show();

  private:
    QPlainTextEdit* pane_;
    bool marked_ = false;
    bool atTop_ = false;
    // On the line end before the reply: a cursor moves with text inserted where it
    // stands, but not with text appended after it, and follows its place when older
    // lines are dropped.
    QTextCursor mark_;
};

}  // namespace lexon
