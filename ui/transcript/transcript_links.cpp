/*
 * Follows cross-references and adds "Look up" to the transcript's menu: one filter, owned by the
 * pane, takes the pane's context menu events and the viewport's mouse events, asks the styler for
 * the link under the point and hands the word to the caller's lookUp.
 */
#include "ui/transcript/transcript_links.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>

namespace lexon {

TranscriptLinks::TranscriptLinks(QPlainTextEdit* pane, const TranscriptStyler& styler,
                                 LookUp lookUp)
    : QObject(pane), pane_(pane), styler_(styler), lookUp_(std::move(lookUp)) {
    // With tracking on, moves arrive with no button held, so the pointer can change over links.
    pane_->viewport()->setMouseTracking(true);
    pane_->viewport()->installEventFilter(this);
    pane_->installEventFilter(this);
}

QMenu* TranscriptLinks::Menu(const QPoint& pos) {
    QMenu* menu = pane_->createStandardContextMenu(pos);
    // A selection over several lines names one phrase.
    const QString selected = pane_->textCursor().selectedText().simplified();
    auto* action = new QAction("Look up", menu);
    action->setEnabled(!selected.isEmpty());
    // The text is taken when the menu is built, so the action looks up what was selected then.
    connect(action, &QAction::triggered, this, [this, selected] { lookUp_(selected); });
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    // With no standard actions `first` is null and Qt appends, so the action still goes in.
    menu->insertAction(first, action);
    menu->insertSeparator(first);
    return menu;
}

// A click follows a link only when it selects nothing: a drag that starts on a link
// selects text as anywhere else.
bool TranscriptLinks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pane_) {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        QMenu* menu = Menu(menuEvent->pos());
        menu->exec(menuEvent->globalPos());
        // Returning true keeps the pane from opening its own menu; the caller of Menu owns and
        // deletes it.
        delete menu;
        return true;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressedAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (mouse->button() != Qt::LeftButton || pane_->textCursor().hasSelection() ||
                (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance())
                break;
            if (const QString target = styler_.LinkAt(at); !target.isEmpty())
                lookUp_(target);
            break;
        }
        case QEvent::MouseMove: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            pane_->viewport()->setCursor(styler_.LinkAt(at).isEmpty() ? Qt::IBeamCursor
                                                                      : Qt::PointingHandCursor);
            break;
        }
        default:
            break;
    }
    // Mouse events are never eaten, so the pane still places the cursor and selects as usual.
    return false;
}

}  // namespace lexon
