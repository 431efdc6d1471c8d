// The transcript's text size: Ctrl+wheel over the transcript, and the window's menu
// (Ctrl+plus, Ctrl+minus, Ctrl+0). The size is kept in "view.ini" beside the settings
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

    // The size is read from `folder`.
    TranscriptZoom(QPlainTextEdit* pane, std::filesystem::path folder);

    int Steps() const { return steps_; }
    void Zoom(int steps);
    void ZoomNormal() { Zoom(-steps_); }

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
