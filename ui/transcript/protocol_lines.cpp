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

// A reply ends with a status line that says how it went; one that text follows (1xx)
// does not end it.
bool EndsReply(LineKind kind, QStringView text) {
    return kind == LineKind::Status && !text.startsWith(u'1');
}

}  // namespace

ProtocolLines::ProtocolLines(QPlainTextEdit* pane) : pane_(pane) {
    const QString connecting = ToQt(Tr("Client", "< Connecting to %1 ..."));
    const qsizetype name = connecting.indexOf(u"%1");
    connectingStart_ = name < 0 ? connecting : connecting.left(name);
    connectingEnd_ = name < 0 ? QString() : connecting.mid(name + 2);
}

// A status line that text follows (1xx) or that says all went well (2xx, 3xx) is the
// protocol's; an error status (4xx, 5xx) tells the reader what went wrong, and stays.
// The separator's dashes in a text that a status line opens are the server's.
bool ProtocolLines::IsProtocolLine(LineKind kind, QStringView text, bool afterReply) const {
    switch (kind) {
        case LineKind::Header:
        case LineKind::Dot:
            return true;
        case LineKind::Status:
            return !text.isEmpty() && text[0] >= u'1' && text[0] <= u'3';
        case LineKind::Error:
            return false;
        case LineKind::Text:
            break;
    }
    if (text.size() == kSeparator.size())
        return afterReply && text == kSeparator;
    return !connectingStart_.isEmpty() &&
           text.size() >= connectingStart_.size() + connectingEnd_.size() &&
           text.startsWith(connectingStart_) && text.endsWith(connectingEnd_);
}

void ProtocolLines::SetShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    QTextBlock top = pane_->cursorForPosition(QPoint(0, 0)).block();
    Apply(pane_->document()->begin(), nullptr);
    while (top.isValid() && !top.isVisible())
        top = top.next();
    QScrollBar* bar = pane_->verticalScrollBar();
    bar->setValue(top.isValid() ? top.firstLineNumber() : bar->maximum());
    pane_->viewport()->update();
}

void ProtocolLines::Appended(int start, const QString& shown) {
    if (!shown_)
        Apply(pane_->document()->findBlock(start), &shown);
}

// The rows are walked once, and only what changes is touched: a large reply costs
// little more than telling each line's kind.
void ProtocolLines::Apply(QTextBlock from, const QString* rows) {
    // A row that continues a line goes as its line went.
    bool hide = false;
    bool afterReply = false;
    if (block_state::ContinuesLine(from)) {
        const QTextBlock line = FirstRowOf(from);
        hide = !line.isVisible();
        afterReply = EndsReply(block_state::KindOf(line), line.text());
    } else if (const QTextBlock before = from.previous(); before.isValid()) {
        const QTextBlock line = FirstRowOf(before);
        afterReply = EndsReply(block_state::KindOf(line), line.text());
    }
    // Appended text begins in the row of `from`: the rows after it are all its own.
    QString held = from.text();
    QStringView row = held;
    QStringView rest;
    if (rows != nullptr) {
        const qsizetype end = rows->indexOf(u'\n');
        rest = end < 0 ? QStringView() : QStringView(*rows).mid(end + 1);
    }
    QTextBlock changedFrom;
    QTextBlock changedTo;
    bool shownAgain = false;
    for (QTextBlock block = from; block.isValid();) {
        if (!block_state::ContinuesLine(block)) {
            const LineKind kind = block_state::KindOf(block);
            hide = !shown_ && IsProtocolLine(kind, row, afterReply);
            afterReply = EndsReply(kind, row);
        }
        if (block.isVisible() == hide) {
            block.setVisible(!hide);
            shownAgain = shownAgain || !hide;
            if (!changedFrom.isValid())
                changedFrom = block;
            // A hidden line takes no rows; the last one changed is laid out again
            // below, which tells the pane its new height.
            if (hide && changedTo.isValid() && !changedTo.isVisible())
                changedTo.setLineCount(0);
            changedTo = block;
        }
        block = block.next();
        if (rows == nullptr) {
            held = block.isValid() ? block.text() : QString();
            row = held;
            continue;
        }
        const qsizetype end = rest.indexOf(u'\n');
        row = end < 0 ? rest : rest.left(end);
        rest = end < 0 ? QStringView() : rest.mid(end + 1);
    }
    if (!changedFrom.isValid())
        return;
    // Lines shown again are laid out again in one change; the pane lays out only the
    // lines it shows.
    const QTextBlock first = shownAgain ? changedFrom : changedTo;
    pane_->document()->markContentsDirty(
        first.position(), changedTo.position() + changedTo.length() - first.position());
}

}  // namespace lexon
