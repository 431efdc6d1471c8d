#include "ui/transcript/transcript_styler.h"

#include <QEvent>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/transcript/block_state.h"
#include "ui/transcript/transcript_view.h"

namespace lexon {
namespace {

std::u16string_view View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Where the next line end is, found by Qt's vectorised search: a reply has many.
std::size_t LineEnd(std::u16string_view text) {
    const qsizetype at = QStringView(text).indexOf(u'\n');
    return at < 0 ? std::u16string_view::npos : static_cast<std::size_t>(at);
}

// Red, as light as the text is: dark red on a light theme, light red on a dark one.
QColor ErrorColor(const QPalette& palette) {
    const int lightness = palette.color(QPalette::Text).lightness();
    return QColor::fromHsl(0, 200, 100 + lightness * 80 / 255);
}

// Lays the pane's rows out with their looks.
class StyledLayout : public QPlainTextDocumentLayout {
  public:
    StyledLayout(QTextDocument* document, QPlainTextEdit* pane)
        : QPlainTextDocumentLayout(document), pane_(pane) {
        pane->installEventFilter(this);
    }

    // The rows laid out keep the looks they were given: a new palette (the desktop's
    // theme, Windows' app mode) gives them those of its own.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange)
            Restyle();
        return QPlainTextDocumentLayout::eventFilter(watched, event);
    }

    // The pane asks for a row's place before it draws it; a row not laid out yet
    // gets its looks first. A row without looks is left alone: giving a layout looks
    // counts as a change of its row, which is laid out again at once, and asks for
    // the row's place once more meanwhile.
    QRectF blockBoundingRect(const QTextBlock& block) const override {
        if (!styling_ && block.isValid() && block.layout()->lineCount() == 0) {
            if (changing_)
                laidOutInChange_.push_back(block);
            QList<QTextLayout::FormatRange> looks =
                TranscriptStyler::LooksOf(block, pane_->palette());
            if (!looks.isEmpty() || !block.layout()->formats().isEmpty()) {
                styling_ = true;
                block.layout()->setFormats(looks);
                document()->markContentsDirty(block.position(), block.length());
                styling_ = false;
            }
        }
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

    // The rows that the pane laid out while the document last changed: to size its
    // scroll bars it lays out the rows at the end of a piece, before the kinds of
    // their lines are told.
    std::vector<QTextBlock> TakeRowsLaidOutInChange() {
        return std::exchange(laidOutInChange_, {});
    }

  protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override {
        if (changing_ || styling_) {
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
            return;
        }
        laidOutInChange_.clear();
        changing_ = true;
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        changing_ = false;
    }

  private:
    void Restyle() {
        styling_ = true;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            if (block.layout()->lineCount() > 0) {
                block.layout()->setFormats(TranscriptStyler::LooksOf(block, pane_->palette()));
                document()->markContentsDirty(block.position(), block.length());
            }
        }
        styling_ = false;
    }

    const QPlainTextEdit* pane_;  // that owns the document, and so this
    mutable bool styling_ = false;
    bool changing_ = false;
    mutable std::vector<QTextBlock> laidOutInChange_;
};

}  // namespace

QTextCharFormat LineFormat(LineKind kind, const QPalette& palette) {
    QTextCharFormat format;
    switch (kind) {
        case LineKind::Status:
        case LineKind::Dot:
            format.setForeground(palette.color(QPalette::PlaceholderText));
            break;
        case LineKind::Header:
            format.setFontWeight(QFont::Bold);
            break;
        case LineKind::Error:
            format.setForeground(ErrorColor(palette));
            break;
        case LineKind::Text:
            break;
    }
    return format;
}

QTextCharFormat LinkFormat(const QPalette& palette) {
    QTextCharFormat format;
    format.setForeground(palette.color(QPalette::Link));
    format.setFontUnderline(true);
    return format;
}

TranscriptStyler::TranscriptStyler(QPlainTextEdit* pane) : pane_(pane) {
    auto* document = new QTextDocument(pane);
    document->setDocumentLayout(new StyledLayout(document, pane));
    pane_->setDocument(document);
}

LineKind TranscriptStyler::KindOf(QTextBlock block) {
    while (TranscriptView::ContinuesLine(block) && block.previous().isValid())
        block = block.previous();
    return block_state::KindOf(block);
}

std::vector<CrossReference> TranscriptStyler::ReferencesIn(const QTextBlock& block) {
    CrossReferenceScanner scanner;
    if (KindOf(block) != LineKind::Text)
        return {};
    if (const QTextBlock before = block.previous();
        before.isValid() && KindOf(before) == LineKind::Text)
        scanner.Next(View(before.text()));
    const QString text = block.text();
    std::vector<CrossReference> found = scanner.Next(View(text));
    // What a reference closed on the next row shows here.
    if (const QTextBlock after = block.next(); after.isValid() && KindOf(after) == LineKind::Text)
        for (CrossReference& r : scanner.Next(View(after.text())))
            if (r.fromLineBefore) {
                r.fromLineBefore = false;
                r.end = static_cast<std::size_t>(block.length() - 1);
                found.push_back(std::move(r));
            }
    for (CrossReference& r : found)
        if (r.fromLineBefore) {
            r.fromLineBefore = false;
            r.begin = View(text).find_first_not_of(u" \t");
        }
    return found;
}

QList<QTextLayout::FormatRange> TranscriptStyler::LooksOf(const QTextBlock& block,
                                                          const QPalette& palette) {
    const LineKind kind = KindOf(block);
    if (kind != LineKind::Text)
        return {{0, block.length() - 1, LineFormat(kind, palette)}};
    QList<QTextLayout::FormatRange> looks;
    for (const CrossReference& r : ReferencesIn(block))
        looks.push_back(
            {static_cast<int>(r.begin), static_cast<int>(r.end - r.begin), LinkFormat(palette)});
    return looks;
}

QString TranscriptStyler::LinkAt(const QPoint& point) const {
    const QTextCursor near = pane_->cursorForPosition(point);
    const QTextBlock block = near.block();
    // The character under the point: the one before or after the nearest place.
    const int column = near.positionInBlock();
    for (const int c : {column - 1, column}) {
        if (c < 0 || c >= block.length() - 1)
            continue;
        QTextCursor from(block);
        from.setPosition(block.position() + c);
        QTextCursor to(from);
        to.movePosition(QTextCursor::NextCharacter);
        const QRect left = pane_->cursorRect(from);
        const QRect right = pane_->cursorRect(to);
        if (point.x() < left.x() || point.x() >= right.x() || point.y() < left.top() ||
            point.y() > left.bottom())
            continue;
        for (const CrossReference& r : ReferencesIn(block))
            if (static_cast<std::size_t>(c) >= r.begin && static_cast<std::size_t>(c) < r.end)
                return QString::fromStdU16String(r.word);
    }
    return {};
}

// The rows are read from the appended text, not copied out of the document one by
// one; only the first row begins before it. Rows laid out already are laid out again
// with the looks of what they have become: the last line, shown as it grew, and the
// rows that the pane laid out while the text went in, to size its scroll bars, before
// their kinds were known.
void TranscriptStyler::Appended(int start, const QString& shown) {
    QTextDocument* document = pane_->document();
    if (start == 0)
        kinds_.Reset();
    const QTextBlock first = document->findBlock(start);
    const QString firstRow = first.text();
    std::u16string_view row = View(firstRow);
    std::u16string_view rest = View(shown);
    const std::size_t firstEnd = LineEnd(rest);
    rest =
        firstEnd == std::u16string_view::npos ? std::u16string_view() : rest.substr(firstEnd + 1);
    for (QTextBlock block = first; block.isValid();) {
        const QTextBlock next = block.next();
        if (!TranscriptView::ContinuesLine(block))
            block_state::SetKind(block, next.isValid() ? kinds_.Next(row) : kinds_.Peek(row));
        block = next;
        const std::size_t end = LineEnd(rest);
        row = rest.substr(0, end);
        rest = end == std::u16string_view::npos ? std::u16string_view() : rest.substr(end + 1);
    }
    // Asking a row for its layout makes one, which costs far more than the row's
    // text: only rows that have one already are looked at.
    std::vector<QTextBlock> laidOut =
        static_cast<StyledLayout*>(document->documentLayout())->TakeRowsLaidOutInChange();
    laidOut.push_back(first.previous());
    laidOut.push_back(first);
    for (const QTextBlock& block : laidOut) {
        if (block.isValid() && block.layout()->lineCount() > 0) {
            block.layout()->setFormats(LooksOf(block, pane_->palette()));
            document->markContentsDirty(block.position(), block.length());
        }
    }
}

}  // namespace lexon
