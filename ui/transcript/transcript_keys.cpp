/*
 * Scrolls the transcript from the input line: the filter, owned by the line, turns plain PageUp
 * and PageDown and Ctrl+Home and Ctrl+End into scroll bar actions and passes every other key on.
 */
#include "ui/transcript/transcript_keys.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace lexon {

TranscriptKeys::TranscriptKeys(QLineEdit* input, QPlainTextEdit* pane)
    : QObject(input), pane_(pane) {
    input->installEventFilter(this);
}

bool TranscriptKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    QScrollBar* bar = pane_->verticalScrollBar();
    // The keypad flag is dropped so keypad keys act as the main ones; any other modifier leaves
    // the key to the line.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers == Qt::ControlModifier;
    if (key->key() == Qt::Key_PageUp && modifiers == Qt::NoModifier)
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    else if (key->key() == Qt::Key_PageDown && modifiers == Qt::NoModifier)
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    else if (key->key() == Qt::Key_Home && control)
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    else if (key->key() == Qt::Key_End && control)
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    else
        return false;
    return true;
}

}  // namespace lexon
