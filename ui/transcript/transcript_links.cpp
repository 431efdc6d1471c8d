#include "ui/transcript/transcript_links.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>

namespace lexon {

TranscriptLinks::TranscriptLinks(QPlainTextEdit* pane, const TranscriptStyler& styler,
                                 LookUp lookUp)
    : QObject(pane), pane_(pane), styler_(styler), lookUp_(std::move(lookUp)) {
    pane_->viewport()->setMouseTracking(true);
    pane_->viewport()->installEventFilter(this);
    pane_->installEventFilter(this);
}

namespace {

// Longer selections are cut in the menu's caption, not in what is looked up.
constexpr int kShownInMenu = 30;

}  // namespace

// A selection over several lines names one phrase.
QString TranscriptLinks::Selection() const {
    return pane_->textCursor().selectedText().simplified();
}

void TranscriptLinks::LookUpSelection() {
    if (const QString selected = Selection(); !selected.isEmpty())
        lookUp_(selected);
}

QMenu* TranscriptLinks::Menu(const QPoint& pos) {
    QMenu* menu = pane_->createStandardContextMenu(pos);
    const QString selected = Selection();
    QString shown = selected.left(kShownInMenu);
    if (shown.size() < selected.size())
        shown += QChar(0x2026);
    auto* action =
        new QAction(selected.isEmpty() ? tr("Look up") : tr("Look up \"%1\"").arg(shown), menu);
    action->setEnabled(!selected.isEmpty());
    connect(action, &QAction::triggered, this, [this, selected] { lookUp_(selected); });
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    menu->insertAction(first, action);
    menu->insertSeparator(first);
    return menu;
}

// A click follows a link only when it selects nothing: a drag that starts on a link
// selects text as anywhere else. The menu is asked for by the pane (Menu key) or, for
// a right click, by the viewport under the mouse.
bool TranscriptLinks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        QMenu* menu = Menu(menuEvent->pos());
        menu->exec(menuEvent->globalPos());
        delete menu;
        return true;
    }
    if (watched == pane_)
        return false;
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
    return false;
}

}  // namespace lexon
