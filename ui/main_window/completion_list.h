// The list of completions under the input line. It is a small list of its own, not a
// QCompleter: a QCompleter's popup takes the keyboard while it shows and hands keys to
// the line edit past its event filters, so Enter, Up and Down would no longer reach
// the look-up and the input history, and its Up enters the list from the bottom.
// Here the input line keeps the focus and every key: the list takes none until Down
// enters it, so Enter before that looks up the text as typed.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "ui/qt/rest_timer.h"

namespace lexon {

class CompletionList : public QObject {
  public:
    // How long typing must rest before completions are asked for, and how many
    // characters it takes.
    static constexpr int kRestMs = 150;
    static constexpr int kShortestText = 2;
    static constexpr int kMostWords = 50;

    struct Handlers {
        // The history's words that begin with a text, newest first (UTF-8 both).
        std::function<std::vector<std::string>(const std::string&)> remembered;
        // Asks the server for completions of a text; they come to Offer.
        std::function<void(const std::string&)> ask;
        // Looks a picked word up.
        std::function<void(const QString&)> lookUp;
    };

    CompletionList(QLineEdit* input, Handlers handlers);

    // The server's words for `text`; dropped when the input line holds another text.
    void Offer(const std::string& text, const std::vector<std::string>& words);

    QListWidget* List() const { return list_; }
    // Whether Down has moved the keys into the list.
    bool Entered() const { return entered_; }
    // Whether typing is resting, so that completions will be asked for.
    bool Resting() const { return rest_.Active(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Edited();
    void Ask();
    void Show(const std::vector<std::string>& words);
    void Hide();
    void Close();
    void Pick(const QListWidgetItem* item);
    bool Key(int key);

    QLineEdit* input_;
    Handlers handlers_;
    QListWidget* list_;
    RestTimer rest_;
    std::string asked_;
    std::vector<std::string> remembered_;  // the history's words for the text asked
    bool entered_ = false;
};

}  // namespace lexon
