// The transcript's text size: Ctrl+wheel over the transcript, and the window's menu
// (Ctrl+plus, Ctrl+minus, Ctrl+0). The window keeps the size for the next start.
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

    // The pane starts `initialSteps` from the normal size, and `changed` hears of every
    // new size.
    TranscriptZoom(QPlainTextEdit* pane, int initialSteps, std::function<void(int steps)> changed);

    int Steps() const { return steps_; }
    void Zoom(int steps);
    void ZoomNormal() { Zoom(-steps_); }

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
