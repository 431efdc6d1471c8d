#include "ui/transcript/transcript_zoom.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace lexon {

TranscriptZoom::TranscriptZoom(QWidget* window, QPlainTextEdit* pane, int initialSteps,
                               std::function<void(int)> changed)
    : QObject(pane),
      pane_(pane),
      changed_(std::move(changed)),
      normal_(pane->font()),
      steps_(std::clamp(initialSteps, kSmallest, kLargest)) {
    const auto keys = [&](const QList<QKeySequence>& sequences, int steps) {
        for (const QKeySequence& sequence : sequences) {
            auto* shortcut = new QShortcut(sequence, window);
            connect(shortcut, &QShortcut::activated, this,
                    [this, steps] { Zoom(steps == 0 ? -steps_ : steps); });
        }
    };
    // Ctrl+= is Ctrl+plus without Shift on most keyboards.
    keys({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, 1);
    keys({QKeySequence::ZoomOut}, -1);
    keys({QKeySequence(Qt::CTRL | Qt::Key_0)}, 0);
    pane_->viewport()->installEventFilter(this);
    Show();
}

void TranscriptZoom::Zoom(int steps) {
    const int zoomed = std::clamp(steps_ + steps, kSmallest, kLargest);
    if (zoomed == steps_)
        return;
    steps_ = zoomed;
    Show();
    changed_(steps_);
}

// A step is a pixel for a font sized in pixels (the program's own), else a point.
void TranscriptZoom::Show() {
    QFont font = normal_;
    if (normal_.pixelSize() > 0)
        font.setPixelSize(std::max(1, normal_.pixelSize() + steps_));
    else
        font.setPointSizeF(std::max(1.0, normal_.pointSizeF() + steps_));
    pane_->setFont(font);
}

bool TranscriptZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    if (const int delta = wheel->angleDelta().y(); delta != 0)
        Zoom(delta > 0 ? 1 : -1);
    return true;
}

}  // namespace lexon
