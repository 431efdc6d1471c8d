/*
 * Keeps copied text free of the pane's row breaks and places the window's bars under the text:
 * createMimeDataFromSelection goes through TextWithoutRowBreaks, and resizeEvent calls PlaceBars,
 * which reserves a bottom margin for the shown bars.
 */
#include "ui/transcript/transcript_pane.h"

#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "ui/transcript/block_state.h"

namespace lexon {

QString TextWithoutRowBreaks(const QTextDocument& document, int start, int end) {
    QString text;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        // The line end before a block is in the range when the block starts inside it.
        if (block.position() > start && !block_state::ContinuesLine(block))
            text += u'\n';
        // The range clipped to this block: a block at 100 of length 11 with start 95 and end 104
        // gives from 0 and to 4.
        const int from = std::max(start, block.position()) - block.position();
        const int to = std::min(end, block.position() + block.length() - 1) - block.position();
        text += QStringView(block.text()).mid(from, to - from);
    }
    return text;
}

QMimeData* TranscriptPane::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    auto* mime = new QMimeData;
    mime->setText(
        TextWithoutRowBreaks(*document(), cursor.selectionStart(), cursor.selectionEnd()));
    return mime;
}

// The bars take the room below the text, above the horizontal scroll bar.
void TranscriptPane::PlaceBars() {
    int height = 0;
    for (const QWidget* bar : bars_)
        height += bar->isHidden() ? 0 : bar->sizeHint().height();
    // The margin shrinks the viewport, so its geometry is read after it and the bars start just
    // below the text.
    setViewportMargins(0, 0, 0, height);
    const QRect text = viewport()->geometry();
    int top = text.bottom() + 1;
    for (QWidget* bar : bars_) {
        if (bar->isHidden())
            continue;
        bar->setGeometry(text.left(), top, text.width(), bar->sizeHint().height());
        top += bar->height();
    }
}

void TranscriptPane::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    PlaceBars();
}

}  // namespace lexon
