// The main window's side of the popup: what it lends the popup's connection (the
// selected server and database, the history) and the word it takes back.
#include "ui/main_window/main_window.h"
#include "ui/popup/popup_selection.h"

namespace lexon {

// The popup shows one server's reply: with "All servers" selected, the first one's.
int TForm1::PopupServer() const {
    return client_.AllServersSelected() ? 0 : ServerIndex();
}

void TForm1::PopupLookUp(const QString& text) {
    if (!popup_)
        popup_ = std::make_unique<PopupWindow>(
            settings_, PopupWindow::MainWindow{.serverIndex = [this] { return PopupServer(); },
                                               .databaseIndex = [this] { return DatabaseIndex(); },
                                               .databaseText = [this] { return DatabaseText(); },
                                               .wordLookedUp =
                                                   [this](const std::string& word) {
                                                       client_.LookedUp().Add(word);
                                                       memory_->WordLookedUp(word);
                                                   },
                                               .open =
                                                   [this](const QString& word) {
                                                       ShowWindow();
                                                       LookUp(word);
                                                   }});
    // The popup shows before the checks and the reply: the key has been heard.
    popup_->ShowAtPointer();
    const SelectedPhrase phrase = PhraseOfSelection(text);
    if (!phrase.refusal.empty())
        popup_->Say(phrase.refusal);
    else
        popup_->LookUp(phrase.word);
}

bool TForm1::ClosePopup() {
    if (!popup_ || !popup_->isVisible())
        return false;
    popup_->hide();
    return true;
}

}  // namespace lexon
