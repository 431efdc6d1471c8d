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

    // The echo of a line sent is the transcript's last line.
    void MarkEcho();
    // The reply's count begins on the transcript's last line. It starts at the echo
    // that came last before it, past the server's greeting when the look-up connected;
    // without one (a reply to a line sent before another's reply came), at the line
    // above.
    void Mark();
    // The reply is complete and the view is at the transcript's end.
    void Show();

  private:
    QPlainTextEdit* pane_;
    bool marked_ = false;
    bool atTop_ = false;
    // At the start of a whole line: a cursor moves with text inserted where it stands,
    // but not with text appended after it, and follows its place when older lines are
    // dropped.
    QTextCursor echo_;
    QTextCursor mark_;  // the reply's first line
};

}  // namespace lexon
