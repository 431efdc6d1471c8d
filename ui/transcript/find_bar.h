// Finding text in the transcript: Ctrl+F opens a bar below the text; Enter or F3
// goes to the next match and Shift+Enter or Shift+F3 to the one before, round from
// the end to the start; every match shows highlighted and the bar counts them. Esc
// closes the bar and returns to the transcript with the match selected.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "ui/transcript/transcript_pane.h"

namespace lexon {

class FindBar : public QWidget {
  public:
    // `window` takes the keys that open the bar and go from match to match.
    FindBar(QWidget* window, TranscriptPane* pane);

    void Open();
    void Close();
    void Next() { Step(1); }
    void Previous() { Step(-1); }

    QLineEdit* Field() const { return field_; }
    QLabel* Count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Search();
    void SearchFrom(int position);
    void Step(int by);
    void Select(std::size_t index);
    void Highlight();
    void Place();

    TranscriptPane* pane_;
    QLineEdit* field_;
    QLabel* count_;
    QTimer stale_;  // the transcript changed: search again once it settles
    std::vector<int> matches_;
    std::size_t current_ = 0;
    int length_ = 0;
};

}  // namespace lexon
