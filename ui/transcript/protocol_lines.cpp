#include "ui/transcript/protocol_lines.h"

#include <QScrollBar>
#include <QTextDocument>

#include "base/translation.h"
#include "ui/qt/text.h"
#include "ui/transcript/block_state.h"

namespace lexon {
namespace {

// The line that the program writes after each reply.
const QString kSeparator(29, u'-');

QTextBlock FirstRowOf(QTextBlock block) {
    while (block_state::ContinuesLine(block) && block.previous().isValid())
        block = block.previous();
    return block;
}

// A status line that text follows (1xx) or that says all went well (2xx, 3xx); an
// error status (4xx, 5xx) tells the reader what went wrong, and stays.
bool IsWellStatus(const QTextBlock& firstRow) {
    const QChar code = firstRow.document()->characterAt(firstRow.position());
    return code >= u'1' && code <= u'3';
}

}  // namespace

ProtocolLines::ProtocolLines(QPlainTextEdit* pane) : pane_(pane) {
    const QString connecting = ToQt(Tr("Client", "< Connecting to %1 ..."));
    const qsizetype name = connecting.indexOf(u"%1");
    connectingStart_ = name < 0 ? connecting : connecting.left(name);
    connectingEnd_ = name < 0 ? QString() : connecting.mid(name + 2);
}

bool ProtocolLines::IsProtocolLine(const QTextBlock& firstRow) const {
    switch (block_state::KindOf(firstRow)) {
        case LineKind::Header:
        case LineKind::Dot:
            return true;
        case LineKind::Status:
            return IsWellStatus(firstRow);
        case LineKind::Error:
            return false;
        case LineKind::Text:
            break;
    }
    // Most lines are told by their length or their first character alone.
    const int length = firstRow.length() - 1;
    if (length == kSeparator.size()) {
        // A reply ends with a status line, and the separator follows it; the same
        // dashes in a text that a status line opens are the server's.
        const QTextBlock before = firstRow.previous();
        if (!before.isValid() || firstRow.text() != kSeparator)
            return false;
        const QTextBlock status = FirstRowOf(before);
        return block_state::KindOf(status) == LineKind::Status &&
               status.document()->characterAt(status.position()) != u'1';
    }
    if (connectingStart_.isEmpty() || length < connectingStart_.size() + connectingEnd_.size() ||
        firstRow.document()->characterAt(firstRow.position()) != connectingStart_.front())
        return false;
    const QString text = firstRow.text();
    return text.startsWith(connectingStart_) && text.endsWith(connectingEnd_);
}

void ProtocolLines::SetShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    QTextBlock top = pane_->cursorForPosition(QPoint(0, 0)).block();
    Apply(pane_->document()->begin(), QTextBlock());
    while (top.isValid() && !top.isVisible())
        top = top.next();
    QScrollBar* bar = pane_->verticalScrollBar();
    bar->setValue(top.isValid() ? top.firstLineNumber() : bar->maximum());
    pane_->viewport()->update();
}

void ProtocolLines::Appended(int start) {
    if (!shown_)
        Apply(pane_->document()->findBlock(start), QTextBlock());
}

void ProtocolLines::Apply(QTextBlock from, QTextBlock end) {
    from = FirstRowOf(from);
    int changedFrom = -1;
    int changedTo = -1;
    bool hide = false;
    for (QTextBlock block = from; block.isValid() && block != end; block = block.next()) {
        if (!block_state::ContinuesLine(block))
            hide = !shown_ && IsProtocolLine(block);
        if (block.isVisible() != hide)
            continue;
        block.setVisible(!hide);
        if (changedFrom < 0)
            changedFrom = block.position();
        changedTo = block.position() + block.length();
    }
    // One change for them all: the pane lays out again only the lines it shows.
    if (changedFrom >= 0)
        pane_->document()->markContentsDirty(changedFrom, changedTo - changedFrom);
}

}  // namespace lexon
