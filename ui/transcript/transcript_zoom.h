// The transcript's text size: Ctrl+plus, Ctrl+minus and Ctrl+0 in the window,
// Ctrl+wheel over the transcript. The size is kept in "view.ini" beside the settings
// for the next start; a file that does not read as a size gives the normal one.
#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <filesystem>

namespace lexon {

class TranscriptZoom : public QObject {
  public:
    // Steps from the normal size.
    static constexpr int kSmallest = -6;
    static constexpr int kLargest = 24;

    // `window` takes the keys; the size is read from `folder`.
    TranscriptZoom(QWidget* window, QPlainTextEdit* pane, std::filesystem::path folder);

    int Steps() const { return steps_; }
    void Zoom(int steps);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show();
    void Save() const;

    QPlainTextEdit* pane_;
    std::filesystem::path file_;
    QFont normal_;
    int steps_ = 0;
};

// The steps that a view.ini holds: 0 unless it is a line "Zoom=" with a number in
// range, at most one line end after it.
int ZoomStepsOf(const std::string& file);

}  // namespace lexon
