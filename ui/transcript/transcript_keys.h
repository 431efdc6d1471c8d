// PageUp, PageDown, Ctrl+Home and Ctrl+End in the input line scroll the transcript,
// so that a long reply can be read without leaving the line where the next word is
// typed.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>

namespace lexon {

class TranscriptKeys : public QObject {
  public:
    TranscriptKeys(QLineEdit* input, QPlainTextEdit* pane);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPlainTextEdit* pane_;
};

}  // namespace lexon
