// Back and forward through the transcript: Alt+Left and Alt+Right (the window's Go
// menu), and the mouse's back and forward buttons, move the view to the start of the previous or
// next reply, as a browser's history does, without asking the server again. Back from the middle of
// a reply goes to its start first.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace lexon {

// Marks the line where a reply starts: the echo of the look-up it answers.
void MarkReplyStartLine(QTextBlock line);

class ReplyNavigation : public QObject {
  public:
    // `window` takes the mouse buttons.
    ReplyNavigation(QWidget* window, QPlainTextEdit* pane);

    void Back();
    void Forward();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The reply being read: the one last moved to while the view stays there, else
    // the last one that starts in the view or above it.
    QTextBlock Current() const;
    void MoveTo(const QTextBlock& start);

    QPlainTextEdit* pane_;
    QTextCursor current_;  // at the start of the reply last moved to
    int movedTo_ = -1;     // the scroll value that move gave
};

}  // namespace lexon
