#include "ui/transcript/find_bar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStringMatcher>
#include <QTextBlock>
#include <algorithm>

namespace lexon {

FindBar::FindBar(TranscriptPane* pane)
    : QWidget(pane), pane_(pane), field_(new QLineEdit(this)), count_(new QLabel(this)) {
    setObjectName("FindBar");
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(new QLabel(QCoreApplication::translate("lexon::FindBar", "Find:"), this));
    layout->addWidget(field_, 1);
    layout->addWidget(count_);
    field_->setToolTip(QCoreApplication::translate(
        "lexon::FindBar", "Enter: next match, Shift+Enter: previous, Esc: back to the text"));
    field_->setAccessibleName(tr("Find in the transcript"));
    count_->setAccessibleName(tr("Matches"));
    field_->installEventFilter(this);
    pane_->AddBar(this);
    hide();

    connect(field_, &QLineEdit::textChanged, this, [this] { SearchFrom(origin_); });
    // While text comes, what was found no longer fits it and is not shown; the text is
    // searched once, when it has all come, not for each piece of it.
    stale_.setSingleShot(true);
    stale_.setInterval(200);
    connect(&stale_, &QTimer::timeout, this, [this] { Refresh(); });
    connect(pane_->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!isVisible())
            return;
        if (!stale_.isActive())
            pane_->setExtraSelections({});
        stale_.start();
    });
    connect(pane_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (isVisible() && !stale_.isActive())
            Highlight();
    });
}

// A selection in the transcript is what the user wants to find, as in most programs.
// The search starts at the first line in view, or at the selection when it is in view:
// a selection left out of view by an earlier search (the caret, the transcript's top)
// is no place to start after a new reply.
void FindBar::Open() {
    const bool opening = !isVisible();
    if (opening) {
        show();
        pane_->PlaceBars();
    }
    const QTextCursor cursor = pane_->textCursor();
    const QString selected = cursor.selectedText();
    if (opening || !selected.isEmpty()) {
        const int top = TopOfView();
        const bool inView = cursor.hasSelection() && cursor.selectionStart() >= top &&
                            cursor.selectionStart() < EndOfView();
        origin_ = inView ? cursor.selectionStart() : top;
    }
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator) &&
        selected != field_->text())
        field_->setText(selected);
    else if (opening)
        SearchFrom(origin_);
    field_->setFocus();
    field_->selectAll();
}

void FindBar::Close() {
    stale_.stop();
    hide();
    pane_->PlaceBars();
    pane_->setExtraSelections({});
    pane_->setFocus();
}

// Every match of the field's text, case aside, in the transcript as it is now; the
// current one is the first at or after `position`.
void FindBar::SearchFrom(int position) {
    Search();
    const auto at = std::lower_bound(matches_.begin(), matches_.end(), position);
    current_ = at == matches_.end() ? 0 : static_cast<std::size_t>(at - matches_.begin());
    if (matches_.empty()) {
        count_->setText(field_->text().isEmpty()
                            ? QString()
                            : QCoreApplication::translate("lexon::FindBar", "No match"));
        pane_->setExtraSelections({});
        return;
    }
    Select(current_);
}

// After the text has changed: the current match is the first one in view, and the
// view stays where the text put it.
void FindBar::Refresh() {
    Search();
    const int top = TopOfView();
    origin_ = top;
    const auto at = std::lower_bound(matches_.begin(), matches_.end(), top);
    current_ = at == matches_.end() ? 0 : static_cast<std::size_t>(at - matches_.begin());
    if (matches_.empty())
        count_->setText(field_->text().isEmpty() ? QString() : tr("No match"));
    else
        count_->setText(QString("%1 of %2").arg(current_ + 1).arg(matches_.size()));
    Highlight();
}

void FindBar::Search() {
    matches_.clear();
    const QString needle = field_->text();
    length_ = static_cast<int>(needle.size());
    if (needle.isEmpty())
        return;
    // The document's characters, one per position, a line end included.
    const QString text = pane_->document()->toRawText();
    const QStringMatcher matcher(needle, Qt::CaseInsensitive);
    // A line hidden from view (a protocol line) holds no match while it is hidden.
    const QTextDocument* document = pane_->document();
    QTextBlock line = document->begin();
    qsizetype lineEnd = line.length();
    for (qsizetype at = matcher.indexIn(text); at >= 0; at = matcher.indexIn(text, at + length_)) {
        while (at >= lineEnd && line.next().isValid()) {
            line = line.next();
            lineEnd += line.length();
        }
        if (line.isVisible())
            matches_.push_back(static_cast<int>(at));
    }
}

// Before the text has been searched again, the first step goes to the first match in
// view.
void FindBar::Step(int by) {
    if (stale_.isActive()) {
        stale_.stop();
        Refresh();
        by = 0;
    }
    if (matches_.empty())
        return;
    const auto count = static_cast<long>(matches_.size());
    Select(static_cast<std::size_t>((static_cast<long>(current_) + by + count) % count));
    origin_ = matches_[current_];
}

void FindBar::Select(std::size_t index) {
    current_ = index;
    QTextCursor cursor(pane_->document());
    cursor.setPosition(matches_[index]);
    cursor.setPosition(matches_[index] + length_, QTextCursor::KeepAnchor);
    pane_->setTextCursor(cursor);
    pane_->ensureCursorVisible();
    //: The match shown, and how many there are.
    count_->setText(QCoreApplication::translate("lexon::FindBar", "%1 of %2")
                        .arg(index + 1)
                        .arg(matches_.size()));
    Highlight();
}

// Only the matches in view are handed to the pane, which goes through all it is given
// on every paint; they follow as the view scrolls.
void FindBar::Highlight() {
    const int top = pane_->cursorForPosition(QPoint(0, 0)).block().position();
    const int end = EndOfView();
    const QPalette palette = pane_->palette();
    QColor other = palette.color(QPalette::Highlight);
    other.setAlpha(90);
    QList<QTextEdit::ExtraSelection> selections;
    for (auto at = std::lower_bound(matches_.begin(), matches_.end(), top - length_);
         at != matches_.end() && *at < end; ++at) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(pane_->document());
        s.cursor.setPosition(*at);
        s.cursor.setPosition(*at + length_, QTextCursor::KeepAnchor);
        if (static_cast<std::size_t>(at - matches_.begin()) == current_) {
            s.format.setBackground(palette.color(QPalette::Highlight));
            s.format.setForeground(palette.color(QPalette::HighlightedText));
        } else {
            s.format.setBackground(other);
        }
        selections.push_back(s);
    }
    pane_->setExtraSelections(selections);
}

int FindBar::TopOfView() const {
    return pane_->cursorForPosition(QPoint(0, 0)).position();
}

// The end of the last line in view.
int FindBar::EndOfView() const {
    const QTextBlock bottom =
        pane_->cursorForPosition(QPoint(0, pane_->viewport()->height())).block();
    return bottom.position() + bottom.length();
}

bool FindBar::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        Close();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        key->modifiers() & Qt::ShiftModifier ? Previous() : Next();
        return true;
    }
    return false;
}

}  // namespace lexon
