// Finding text in the transcript: a bar below the text (the window's menu opens it
// with Ctrl+F). The first match is the first one from the top of the view, where a
// new reply starts; Enter goes to the next match and Shift+Enter to the one before,
// round from the end to the start; every match shows highlighted and the bar counts
// them.
// Esc closes the bar and returns to the transcript with the match selected.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "ui/transcript/transcript_pane.h"

namespace lexon {

class FindBar : public QWidget {
    Q_OBJECT

  public:
    explicit FindBar(TranscriptPane* pane);

    void Open();
    void Close();
    // With the bar closed, these open it.
    void Next() { isVisible() ? Step(1) : Open(); }
    void Previous() { isVisible() ? Step(-1) : Open(); }

    // After the text or what of it is shown has changed: the current match is the
    // first one in view.
    void Refresh();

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
    // The start of the first line in view, and the end of the last one.
    int TopOfView() const;
    int EndOfView() const;

    TranscriptPane* pane_;
    QLineEdit* field_;
    QLabel* count_;
    QTimer stale_;  // the transcript changed: search again once it settles
    std::vector<int> matches_;
    std::size_t current_ = 0;
    // Where a search for the field's text starts: the first line in view or the
    // selection when the bar opened, then each match stepped to.
    int origin_ = 0;
    int length_ = 0;
};

}  // namespace lexon
