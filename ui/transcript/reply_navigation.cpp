#include "ui/transcript/reply_navigation.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlockUserData>
#include <QTextDocument>

namespace lexon {
namespace {

// The mark rides on the line itself, so it goes with the line when old text is
// dropped and costs nothing while text is appended.
class ReplyStartMark : public QTextBlockUserData {};

bool IsReplyStart(const QTextBlock& line) {
    return dynamic_cast<ReplyStartMark*>(line.userData()) != nullptr;
}

}  // namespace

void MarkReplyStartLine(QTextBlock line) {
    if (line.isValid() && !IsReplyStart(line))
        line.setUserData(new ReplyStartMark);
}

ReplyNavigation::ReplyNavigation(QWidget* window, QPlainTextEdit* pane)
    : QObject(pane), pane_(pane) {
    window->installEventFilter(this);
    pane_->viewport()->installEventFilter(this);
}

QTextBlock ReplyNavigation::Current() const {
    const QScrollBar* bar = pane_->verticalScrollBar();
    if (!current_.isNull() && bar->value() == movedTo_ && IsReplyStart(current_.block()))
        return current_.block();
    // The pane scrolls by the rows it shows: the bar's value is the row at the top. A
    // wrapped line shows as more than one row, a hidden line as none.
    const QTextDocument* document = pane_->document();
    QTextBlock line = document->findBlockByLineNumber(bar->value() + bar->pageStep());
    if (!line.isValid())
        line = document->lastBlock();
    while (line.isValid() && !IsReplyStart(line))
        line = line.previous();
    return line;
}

// From inside a reply, back goes to its start first.
void ReplyNavigation::Back() {
    QTextBlock line = Current();
    if (!line.isValid())
        return;
    if (line.firstLineNumber() < pane_->verticalScrollBar()->value())
        return MoveTo(line);
    for (line = line.previous(); line.isValid(); line = line.previous())
        if (IsReplyStart(line))
            return MoveTo(line);
}

void ReplyNavigation::Forward() {
    QTextBlock line = Current();
    line = line.isValid() ? line.next() : pane_->document()->firstBlock();
    for (; line.isValid(); line = line.next())
        if (IsReplyStart(line))
            return MoveTo(line);
}

void ReplyNavigation::MoveTo(const QTextBlock& start) {
    QScrollBar* bar = pane_->verticalScrollBar();
    bar->setValue(start.firstLineNumber());
    current_ = QTextCursor(start);
    movedTo_ = bar->value();
}

bool ReplyNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (button == Qt::BackButton)
        Back();
    else if (button == Qt::ForwardButton)
        Forward();
    else
        return false;
    return true;
}

}  // namespace lexon
