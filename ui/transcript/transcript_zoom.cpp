#include "ui/transcript/transcript_zoom.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <charconv>

#include "base/file_io.h"

namespace lexon {
namespace {

constexpr std::string_view kKey = "Zoom=";

}  // namespace

int ZoomStepsOf(const std::string& file) {
    std::string_view text = file;
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (!text.starts_with(kKey))
        return 0;
    text.remove_prefix(kKey.size());
    int steps = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), steps);
    if (error != std::errc() || end != text.data() + text.size() ||
        steps < TranscriptZoom::kSmallest || steps > TranscriptZoom::kLargest)
        return 0;
    return steps;
}

TranscriptZoom::TranscriptZoom(QWidget* window, QPlainTextEdit* pane, std::filesystem::path folder)
    : QObject(pane), pane_(pane), file_(std::move(folder) / "view.ini"), normal_(pane->font()) {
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
    try {
        steps_ = ZoomStepsOf(ReadWholeFile(file_));
    } catch (const std::exception&) {
        steps_ = 0;  // no file yet, or none that can be read: the normal size
    }
    Show();
}

void TranscriptZoom::Zoom(int steps) {
    const int zoomed = std::clamp(steps_ + steps, kSmallest, kLargest);
    if (zoomed == steps_)
        return;
    steps_ = zoomed;
    Show();
    Save();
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

// The size is a convenience: a folder that cannot be written keeps it for this run
// only, and the settings, saved to the same folder, report that folder's trouble.
void TranscriptZoom::Save() const {
    const std::filesystem::path pending = PendingName(file_);
    try {
        WriteFileDurably(pending, std::string(kKey) + std::to_string(steps_) + "\n");
        ReplaceFile(pending, file_);
    } catch (const std::exception&) {
        std::error_code ignored;
        std::filesystem::remove(pending, ignored);
    }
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
