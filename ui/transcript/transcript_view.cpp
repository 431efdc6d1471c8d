#include "ui/transcript/transcript_view.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "encoding/utf_table.h"
#include "ui/qt/text.h"
#include "ui/transcript/block_state.h"
#include "ui/transcript/transcript_pane.h"

namespace lexon {
namespace {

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

// What the pane keeps after dropping its oldest lines: an eighth below each limit, so
// that dropping happens seldom.
int Kept(int limit) {
    return limit - limit / 8;
}

}  // namespace

TranscriptView::TranscriptView(QPlainTextEdit* pane, Limits limits)
    : pane_(pane),
      limits_(limits),
      droppedNotice_(QCoreApplication::translate("lexon::TranscriptView", kDroppedNotice)) {
    // Undo would keep every removed line alive, and the pane is a record, not a draft.
    pane_->setUndoRedoEnabled(false);
}

namespace {

// The shown text of `size` units of a piece: `shown(i)` is the character of unit i;
// a CR shows nothing, an LF ends the line. `column` is the length of the row that the
// piece continues; `rowBreaks` gets the positions of the row breaks that the shown
// text adds for lines longer than `lineLength`. A row is not broken between the two
// halves of a surrogate pair.
template <typename Shown>
QString ShownRows(qsizetype size, Shown shown, int lineLength, int column,
                  std::vector<int>& rowBreaks) {
    QString text(size + size / lineLength + 1, Qt::Uninitialized);
    QChar* out = text.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < size; ++i) {
        // Most characters are neither line ends nor at a row's end: a run of them is
        // copied without the checks below.
        const qsizetype runEnd = std::min(size, i + std::max(0, lineLength - column));
        const qsizetype runStart = i;
        for (char16_t c; i < runEnd && (c = shown(i)) > u'\r'; ++i)
            out[n++] = c;
        column += static_cast<int>(i - runStart);
        if (i == size)
            break;
        const char16_t c = shown(i);
        if (c == u'\r')
            continue;
        if (c == u'\n') {
            out[n++] = u'\n';
            column = 0;
            continue;
        }
        // A row is broken only when more follows, so the text never ends in a break
        // of the pane's own.
        if (column >= lineLength && !QChar::isLowSurrogate(c)) {
            rowBreaks.push_back(static_cast<int>(n));
            out[n++] = u'\n';
            column = 0;
        }
        out[n++] = c;
        ++column;
    }
    text.truncate(n);
    return text;
}

}  // namespace

QString TranscriptView::Shown(std::string_view piece, int column,
                              std::vector<int>& rowBreaks) const {
    const std::array<char16_t, 256>& chars = ShownCharacters();
    const char* bytes = piece.data();
    return ShownRows(
        static_cast<qsizetype>(piece.size()),
        [&](qsizetype i) { return chars[static_cast<unsigned char>(bytes[i])]; },
        limits_.lineLength, column, rowBreaks);
}

QString TranscriptView::ShownUnicode(const QString& piece, int column,
                                     std::vector<int>& rowBreaks) const {
    const QChar* units = piece.constData();
    return ShownRows(
        piece.size(),
        [&](qsizetype i) {
            const char16_t c = units[i].unicode();
            return c == 0 ? kNulSymbol : c;
        },
        limits_.lineLength, column, rowBreaks);
}

// A character of a UTF-8 text cut off by 8-bit text shows as U+FFFD before it.
void TranscriptView::Append(std::string_view piece) {
    if (utf8_.Holding())
        InsertUnicode(utf8_.Finish());
    const bool large = piece.size() >= kLargePiece;
    if (CutToWhatIsKept(piece, false))
        StartOver();
    std::vector<int> rowBreaks;
    Insert(Shown(piece, Column(), rowBreaks), rowBreaks);
    Settle(large);
}

void TranscriptView::AppendUtf8(std::string_view piece) {
    const bool large = piece.size() >= kLargePiece;
    if (CutToWhatIsKept(piece, true)) {
        // What was held belongs to the text that is dropped.
        utf8_.Finish();
        StartOver();
    }
    std::vector<int> rowBreaks;
    Insert(ShownUnicode(utf8_.Decode(piece), Column(), rowBreaks), rowBreaks);
    Settle(large);
}

void TranscriptView::InsertUnicode(const QString& piece) {
    std::vector<int> rowBreaks;
    Insert(ShownUnicode(piece, Column(), rowBreaks), rowBreaks);
}

int TranscriptView::Column() const {
    return pane_->document()->lastBlock().length() - 1;
}

// In place of all the pane held: a piece cut to what the pane keeps follows.
void TranscriptView::StartOver() {
    pane_->clear();
    QTextCursor(pane_->document()).insertText(droppedNotice_ + u'\n');
}

// The piece goes in at the end of the document, in one edit: the widget then lays
// out only the rows that it shows.
void TranscriptView::Insert(const QString& shown, const std::vector<int>& rowBreaks) {
    if (shown.isEmpty())
        return;
    QTextDocument* document = pane_->document();
    const int start = document->characterCount() - 1;
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(shown);
    for (const int at : rowBreaks)
        block_state::MarkContinuedRow(document->findBlock(start + at + 1));
    if (appended_)
        appended_(start, shown);
}

void TranscriptView::Settle(bool large) {
    QTextDocument* document = pane_->document();
    if (document->characterCount() - 1 > limits_.keep || document->blockCount() > limits_.keepLines)
        DropOldest();
    QScrollBar* bar = pane_->verticalScrollBar();
    bar->setValue(bar->maximum());
    // Once the event that brought the piece has ended: the reply it came from is
    // freed by then.
    if (large && !trimPending_) {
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

// When the piece alone holds more than the pane keeps after dropping its oldest lines,
// cuts it to that many of its newest lines and answers true: the rest would be dropped
// at once, after the widget had spent time and memory on it. Its first line is whole
// unless a single line is longer than that.
bool TranscriptView::CutToWhatIsKept(std::string_view& piece, bool utf8) const {
    // Room for the notice and its line end.
    const auto notice = static_cast<int>(droppedNotice_.size()) + 1;
    const auto chars = static_cast<std::size_t>(std::max(1, Kept(limits_.keep) - notice));
    const auto lines = static_cast<std::size_t>(std::max(1, Kept(limits_.keepLines) - 1));
    if (piece.size() <= std::min(chars, lines))
        return false;
    std::size_t oldest = piece.size() > chars ? piece.size() - chars : 0;
    // A UTF-8 text is cut between characters, not inside one.
    while (utf8 && oldest > 0 && oldest < piece.size() && (piece[oldest] & 0xC0) == 0x80)
        ++oldest;
    // The line ends are found by the library's search (a vectorised memchr), once to
    // count them and once more to skip those before the lines kept.
    const std::string_view tail = piece.substr(oldest);
    std::size_t lineEnds = 0;
    for (std::size_t at = tail.find('\n'); at != std::string_view::npos;
         at = tail.find('\n', at + 1))
        ++lineEnds;
    if (lineEnds > lines) {
        std::size_t cut = 0;
        for (std::size_t dropped = 0; dropped < lineEnds - lines; ++dropped)
            cut = tail.find('\n', cut) + 1;
        piece.remove_prefix(oldest + cut);
        return true;
    }
    if (oldest == 0)
        return false;
    // A line start that would leave nothing is no place to cut.
    const std::size_t lineEnd = piece.find('\n', oldest);
    const bool cutAtLine = lineEnd != std::string_view::npos && lineEnd + 1 < piece.size();
    piece.remove_prefix(cutAtLine ? lineEnd + 1 : oldest);
    return true;
}

void TranscriptView::SetText(std::string_view text) {
    pane_->clear();
    utf8_.Finish();
    Append(text);
}

// Drops the oldest lines down to what the pane keeps, and puts the notice in their
// place. A single line longer than that is cut at a row.
void TranscriptView::DropOldest() {
    QTextDocument* document = pane_->document();
    const QTextBlock byCharacters =
        document->findBlock(std::max(0, document->characterCount() - 1 - Kept(limits_.keep)));
    const QTextBlock byRows =
        document->findBlockByNumber(std::max(0, document->blockCount() - Kept(limits_.keepLines)));
    const QTextBlock row =
        byRows.blockNumber() > byCharacters.blockNumber() ? byRows : byCharacters;
    QTextBlock first = row;
    while (first.isValid() && block_state::ContinuesLine(first))
        first = first.next();
    if (!first.isValid())
        first = row;
    if (first.position() == 0)
        return;
    // The removal joins the first line kept to the document's first block, which
    // keeps its own state: the kept line's kind, and whether it is shown (the reader
    // may hide lines), are carried over.
    const LineKind kind = block_state::KindOf(first);
    const bool shown = first.isVisible();
    QTextCursor cursor(document);
    cursor.setPosition(first.position(), QTextCursor::KeepAnchor);
    cursor.insertText(droppedNotice_ + u'\n');
    const QTextBlock notice = document->begin();
    block_state::SetKind(notice, LineKind::Error);
    block_state::SetKind(notice.next(), kind);
    if (!notice.isVisible() || notice.next().isVisible() != shown) {
        QTextBlock(notice).setVisible(true);
        QTextBlock(notice.next()).setVisible(shown);
        document->markContentsDirty(0, notice.next().position() + notice.next().length());
    }
}

std::string TranscriptView::Text() const {
    std::string text;
    for (QTextBlock block = pane_->document()->begin(); block.isValid(); block = block.next()) {
        if (block.position() > 0 && !block_state::ContinuesLine(block))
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
    return block_state::ContinuesLine(block);
}

bool TranscriptView::AtLineStart() const {
    const QTextBlock last = pane_->document()->lastBlock();
    return last.length() == 1 && !block_state::ContinuesLine(last);
}

}  // namespace lexon
