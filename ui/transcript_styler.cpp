/*
 * Styles the text appended to a plain-text pane, line by line and in place. On each call, Appended
 * walks the blocks from the one that holds `start`, classifies each line through `kinds_` and
 * gives it LineFormat. Rows that continue a line take the kind saved in `lineKind_`, and the text
 * of plain lines goes through `references_` to find cross-references, which get LinkFormat.
 * `lineKind_`, `lastLineLook_` and both scanners carry state from one call to the next, and a call
 * with `start` 0 resets them all.
 */
#include "ui/transcript_styler.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <string_view>

#include "ui/transcript_view.h"

namespace lexon {
namespace {

std::u16string_view View(const QString& text) {
    // QString stores UTF-16, so the view shares its buffer and stays valid only while `text` lives
    // unchanged.
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Red, as light as the text is: dark red on a light theme, light red on a dark one.
QColor ErrorColor(const QPalette& palette) {
    const int lightness = palette.color(QPalette::Text).lightness();
    // Hue 0 is red; text lightness 0 gives an HSL lightness of 100, and 255 gives 180.
    return QColor::fromHsl(0, 200, 100 + lightness * 80 / 255);
}

void Format(QTextCursor& cursor, int from, int to, const QTextCharFormat& format) {
    // An empty range, such as a zero-length block, is left alone.
    if (from >= to)
        return;
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}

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

QTextCharFormat LinkFormat(const QString& target, const QPalette& palette) {
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(target);
    format.setForeground(palette.color(QPalette::Link));
    format.setFontUnderline(true);
    return format;
}

// All formats of one append go in as one edit: the pane then lays out again only the
// rows it shows, once.
void TranscriptStyler::Appended(int start) {
    QTextDocument* document = pane_->document();
    const QPalette palette = pane_->palette();
    // Start 0 means the pane was refilled from its beginning, so earlier line and reference state
    // no longer applies.
    if (start == 0) {
        kinds_.Reset();
        references_.Reset();
        lineKind_ = LineKind::Text;
        lastLineLook_ = LineKind::Text;
    }
    QTextBlock block = document->findBlock(start);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    if (lastLineLook_ != LineKind::Text)
        Format(cursor, block.position(), document->characterCount() - 1, QTextCharFormat());
    lastLineLook_ = LineKind::Text;
    for (; block.isValid(); block = block.next()) {
        const QString text = block.text();
        const bool continued = TranscriptView::ContinuesLine(block);
        const bool complete = block.next().isValid();
        LineKind kind = lineKind_;
        if (!continued)
            kind = complete ? kinds_.Next(View(text)) : kinds_.Peek(View(text));
        if (kind != LineKind::Text)
            Format(cursor, block.position(), block.position() + block.length() - 1,
                   LineFormat(kind, palette));
        if (!complete) {
            lastLineLook_ = kind;
            break;
        }
        lineKind_ = kind;
        if (kind != LineKind::Text) {
            // A non-text line ends any reference that is still open.
            references_.Reset();
            continue;
        }
        for (const CrossReference& r : references_.Next(View(text))) {
            const QTextCharFormat link = LinkFormat(QString::fromStdU16String(r.word), palette);
            int from = block.position() + static_cast<int>(r.begin);
            // Here `r.begin` is an offset into the previous row, so the link runs from there to
            // that row's end and resumes after this row's leading blanks.
            if (r.fromLineBefore) {
                const QTextBlock before = block.previous();
                Format(cursor, before.position() + static_cast<int>(r.begin),
                       before.position() + before.length() - 1, link);
                from = block.position() + static_cast<int>(View(text).find_first_not_of(u" \t"));
            }
            Format(cursor, from, block.position() + static_cast<int>(r.end), link);
        }
    }
    cursor.endEditBlock();
}

}  // namespace lexon
