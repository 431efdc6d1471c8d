// The transcript's text size: Ctrl+plus, Ctrl+minus and Ctrl+0 in the window,
// Ctrl+wheel over the transcript. The window keeps the size for the next start.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <functional>

namespace lexon {

class TranscriptZoom : public QObject {
  public:
    // Steps from the normal size.
    static constexpr int kSmallest = -6;
    static constexpr int kLargest = 24;

    // `window` takes the keys; the pane starts `initialSteps` from the normal size, and
    // `changed` hears of every new size.
    TranscriptZoom(QWidget* window, QPlainTextEdit* pane, int initialSteps,
                   std::function<void(int steps)> changed);

    int Steps() const { return steps_; }
    void Zoom(int steps);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show();

    QPlainTextEdit* pane_;
    std::function<void(int)> changed_;
    QFont normal_;
    int steps_ = 0;
};

}  // namespace lexon
