/*
 * Sizes the transcript pane's font in whole steps from the font it had at construction, kept
 * within kSmallest to kLargest. Ctrl+wheel over the viewport is caught by an event filter and
 * becomes one step per event; Zoom applies the new size through Show and tells changed_ only when
 * the clamped value differs.
 */
#include "ui/transcript/transcript_zoom.h"

#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace lexon {

TranscriptZoom::TranscriptZoom(QPlainTextEdit* pane, int initialSteps,
                               std::function<void(int)> changed)
    : QObject(pane),
      pane_(pane),
      changed_(std::move(changed)),
      normal_(pane->font()),
      steps_(std::clamp(initialSteps, kSmallest, kLargest)) {
    pane_->viewport()->installEventFilter(this);
    Show();
}

void TranscriptZoom::Zoom(int steps) {
    // For example, at 24 steps a further +1 clamps to 24, so nothing changes and changed_ is not
    // called.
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
    // QFont gives pixelSize -1 for a font sized in points, so this picks the point branch then.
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
    // Without Ctrl the wheel is passed on and the pane scrolls as usual.
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    if (const int delta = wheel->angleDelta().y(); delta != 0)
        Zoom(delta > 0 ? 1 : -1);
    // With Ctrl the event is consumed even when its vertical delta is zero, so it never scrolls.
    return true;
}

}  // namespace lexon
