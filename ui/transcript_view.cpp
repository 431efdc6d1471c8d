#include "ui/transcript_view.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <cstdint>
#include <optional>

#include "encoding/utf_table.h"
#include "ui/text.h"

namespace lexon {
namespace {

// A block that continues the line of the block before it (see Limits::lineLength).
constexpr int kContinuedRow = 1;

constexpr char16_t kNulSymbol = 0x2400;

// The character that each local byte shows as, kept until the code page changes.
const std::array<char16_t, 256>& ShownCharacters() {
    static std::array<char16_t, 256> chars{};
    static std::optional<std::uint64_t> computedFor;
    if (computedFor != UTFTableGeneration()) {
        for (int b = 0; b < 256; ++b)
            chars[static_cast<std::size_t>(b)] =
                ToQt(std::string(1, static_cast<char>(b))).at(0).unicode();
        chars[0] = kNulSymbol;
        computedFor = UTFTableGeneration();
    }
    return chars;
}

// A piece this large leaves a lot of freed memory behind: the text on its way here,
// the reply it came from.
constexpr std::size_t kLargePiece = 1 << 20;

// The C library keeps freed memory for later use; after a large piece it could keep
// as much again as the transcript holds, so it is returned to the system.
void GiveMemoryBack() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

}  // namespace

TranscriptView::TranscriptView(QPlainTextEdit* pane, Limits limits) : pane_(pane), limits_(limits) {
    // Undo would keep every removed line alive, and the pane is a record, not a draft.
    pane_->setUndoRedoEnabled(false);
}

// `column` is the length of the row that the piece continues; `rowBreaks` gets the
// positions of the row breaks that the shown text adds for overlong lines.
QString TranscriptView::Shown(std::string_view piece, int column,
                              std::vector<int>& rowBreaks) const {
    const std::array<char16_t, 256>& chars = ShownCharacters();
    const auto size = static_cast<qsizetype>(piece.size());
    QString shown(size + size / limits_.lineLength + 1, Qt::Uninitialized);
    QChar* out = shown.data();
    qsizetype n = 0;
    for (const char c : piece) {
        if (c == '\r')
            continue;
        if (c == '\n') {
            out[n++] = u'\n';
            column = 0;
            continue;
        }
        // A row is broken only when more follows, so the text never ends in a break
        // of the pane's own.
        if (column == limits_.lineLength) {
            rowBreaks.push_back(static_cast<int>(n));
            out[n++] = u'\n';
            column = 0;
        }
        out[n++] = chars[static_cast<unsigned char>(c)];
        ++column;
    }
    shown.truncate(n);
    return shown;
}

// The piece goes in at the end of the document, in one edit: the widget then lays
// out only the rows that it shows.
void TranscriptView::Append(std::string_view piece) {
    QTextDocument* document = pane_->document();
    {
        std::vector<int> rowBreaks;
        const QString shown = Shown(piece, document->lastBlock().length() - 1, rowBreaks);
        if (shown.isEmpty())
            return;
        const int start = document->characterCount() - 1;
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(shown);
        for (const int at : rowBreaks)
            document->findBlock(start + at + 1).setUserState(kContinuedRow);
        if (appended_)
            appended_(start, shown);
    }
    if (document->characterCount() - 1 > limits_.keep)
        DropOldest();
    QScrollBar* bar = pane_->verticalScrollBar();
    bar->setValue(bar->maximum());
    // Once the event that brought the piece has ended: the reply it came from is
    // freed by then.
    if (piece.size() >= kLargePiece && !trimPending_) {
        trimPending_ = true;
        QMetaObject::invokeMethod(
            pane_,
            [this] {
                trimPending_ = false;
                GiveMemoryBack();
            },
            Qt::QueuedConnection);
    }
}

void TranscriptView::SetText(std::string_view text) {
    pane_->clear();
    Append(text);
}

// Drops the oldest lines until an eighth of the limit is free, so that this happens
// seldom, and puts the notice in their place. A single line longer than that is cut
// at a row.
void TranscriptView::DropOldest() {
    QTextDocument* document = pane_->document();
    const int keep = limits_.keep - limits_.keep / 8;
    const QTextBlock row = document->findBlock(document->characterCount() - 1 - keep);
    QTextBlock first = row;
    while (first.isValid() && first.userState() == kContinuedRow)
        first = first.next();
    if (!first.isValid())
        first = row;
    if (first.position() == 0)
        return;
    QTextCursor cursor(document);
    cursor.setPosition(first.position(), QTextCursor::KeepAnchor);
    cursor.insertText(QString::fromLatin1(kDroppedNotice) + u'\n');
    document->begin().setUserState(-1);
    document->begin().next().setUserState(-1);
}

std::string TranscriptView::Text() const {
    std::string text;
    for (QTextBlock block = pane_->document()->begin(); block.isValid(); block = block.next()) {
        if (block.position() > 0 && block.userState() != kContinuedRow)
            text += "\r\n";
        QString shown = block.text();
        shown.replace(QChar(kNulSymbol), QChar(u'\0'));
        if (const std::optional<std::string> local = FromQt(shown)) {
            text += *local;
            continue;
        }
        for (const QChar c : shown)
            text += FromQt(QString(c)).value_or("?");
    }
    return text;
}

bool TranscriptView::ContinuesLine(const QTextBlock& block) {
    return block.userState() == kContinuedRow;
}

bool TranscriptView::AtLineStart() const {
    const QTextBlock last = pane_->document()->lastBlock();
    return last.length() == 1 && last.userState() != kContinuedRow;
}

}  // namespace lexon
