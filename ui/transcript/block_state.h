// What the transcript keeps in each block's user state. A block is either a row that
// continues the line of the block before it (the pane breaks a very long line into
// rows), or the first row of a line, which then carries the line's kind for its look.
// Qt gives a new block -1: the first row of a text line.
#pragma once

#include <QTextBlock>

#include "client/reply_markup.h"

namespace lexon::block_state {

inline constexpr int kTextLine = -1;
inline constexpr int kContinuedRow = 1;
// A line's kind is stored above the states of the pane's own.
inline constexpr int kFirstKind = 16;

inline bool ContinuesLine(const QTextBlock& block) {
    return block.userState() == kContinuedRow;
}
inline void MarkContinuedRow(QTextBlock block) {
    block.setUserState(kContinuedRow);
}

// The kind of the line that a first row begins.
inline LineKind KindOf(const QTextBlock& firstRow) {
    const int state = firstRow.userState();
    return state >= kFirstKind ? static_cast<LineKind>(state - kFirstKind) : LineKind::Text;
}
inline void SetKind(QTextBlock firstRow, LineKind kind) {
    firstRow.setUserState(kind == LineKind::Text ? kTextLine : kFirstKind + static_cast<int>(kind));
}

// Makes a block the first row of a text line.
inline void MarkTextLine(QTextBlock block) {
    block.setUserState(kTextLine);
}

}  // namespace lexon::block_state
