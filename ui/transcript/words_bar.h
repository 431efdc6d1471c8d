// Finding words by a strategy: a bar below the transcript, above the input line (the
// window's menu opens it with Ctrl+M). It offers the server's strategies by name with
// their descriptions, as the server lists them, and takes the text; Enter asks the
// server for the words that the strategy finds, which the transcript shows as links.
// Esc closes the bar and gives the keys back to where they were when it opened.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "client/ports.h"
#include "ui/transcript/transcript_pane.h"

namespace lexon {

class WordsBar : public QWidget {
    Q_OBJECT

  public:
    struct Actions {
        // Asks for the selected server's strategies, which come to SetStrategies.
        std::function<void()> askStrategies;
        // Asks for the words that `strategy` finds for `text`.
        std::function<void(const QString& text, const QString& strategy)> find;
    };

    WordsBar(TranscriptPane* pane, Actions actions);

    // Shows the bar with the keys in its text, and asks for the strategies afresh.
    void Open();
    void Close();
    // The strategies are asked for again: the server may be another one.
    void Refresh();
    // No one server is selected, so there are no strategies to offer.
    void ShowNeedsOneServer();
    // The server's strategies, in UTF-8; the one chosen before stays chosen.
    void SetStrategies(const std::vector<Strategy>& strategies);

    QComboBox* Strategies() const { return strategies_; }
    QLineEdit* Field() const { return field_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Find();

    TranscriptPane* pane_;
    Actions actions_;
    QComboBox* strategies_;
    QLineEdit* field_;
    QString chosen_;              // the strategy last chosen, by name
    QPointer<QWidget> returnTo_;  // where the keys were when the bar opened
};

}  // namespace lexon
