// The main window's side of finding words by a strategy: the bar asks the client, and
// the client's strategies come back to the bar.
#include "ui/main_window/main_window.h"
#include "ui/qt/message_box.h"

namespace lexon {

// A server picked while the bar is open has strategies of its own: they are asked for
// once the pick has closed the connection to the one before. "All servers" has none:
// its servers may each offer others.
void TForm1::CreateWordsBar(TranscriptPane* pane) {
    wordsBar_ = new WordsBar(
        pane, {.askStrategies =
                   [this] {
                       if (client_.AllServersSelected())
                           wordsBar_->ShowNeedsOneServer();
                       else
                           RunGuarded(this, [this] { client_.AskStrategies(); });
                   },
               .find =
                   [this](const QString& text, const QString& strategy) {
                       RunGuarded(this, [&] {
                           client_.FindWords(text.toStdString(), strategy.toStdString());
                       });
                   }});
    connect(
        SRVs, &QComboBox::currentIndexChanged, wordsBar_,
        [this] {
            if (!wordsBar_->isHidden())
                wordsBar_->Refresh();
        },
        Qt::QueuedConnection);
}

void TForm1::ShowStrategies(const std::vector<Strategy>& strategies) {
    wordsBar_->SetStrategies(strategies);
}

}  // namespace lexon
