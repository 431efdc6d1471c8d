// The popup: a small frameless window at the pointer that shows a word's definitions
// with the transcript's looks and links, over a connection of its own.
//
// Its DictClient talks to the server and database that the main window selects, but
// writes only here, so a look-up from another program never waits behind the main
// window's replies and leaves nothing in its transcript. The connection stays open
// while the popup is hidden: the next look-up goes out at once. What would be a
// message box in the main window (a refused connection, a time-out) is a "!" line
// here, since a box would take the focus from the program being read.
#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/dict_client.h"
#include "client/ports.h"
#include "settings/files.h"
#include "ui/qt/qt_socket.h"
#include "ui/transcript/reply_start.h"
#include "ui/transcript/transcript_links.h"
#include "ui/transcript/transcript_styler.h"
#include "ui/transcript/transcript_view.h"

namespace lexon {

class TranscriptPane;

class PopupWindow : public QWidget, public WindowPort {
    Q_OBJECT

  public:
    // What the popup reads of the main window, and what it hands to it.
    struct MainWindow {
        std::function<int()> serverIndex;
        std::function<int()> databaseIndex;
        std::function<std::string()> databaseText;
        // A word went out: it belongs in the window's history.
        std::function<void(const std::string& word)> wordLookedUp;
        // "Open in Lexon": the word, to be looked up there.
        std::function<void(const QString& word)> open;
    };

    PopupWindow(SettingsFiles& settings, MainWindow main);

    // Shows the popup empty at the pointer, in front, with the keys.
    void ShowAtPointer();
    // Looks `word` (UTF-8) up in the popup, in place of what it showed.
    void LookUp(const std::string& word);
    // Shows one line of the program's own, such as why nothing is looked up.
    void Say(const std::string& line);
    // Closes the popup and shows its word in the main window.
    void OpenInMainWindow();

    std::string Text() const { return transcript_->Text(); }
    DictClient& Client() { return client_; }
    QtSocket& Socket() { return socket_; }
    QPushButton* OpenButton() const { return open_; }
    TranscriptPane* Pane() const { return pane_; }

    // The window port.
    void AppendTranscript(const std::string& piece) override;
    void AppendTranscriptUtf8(const std::string& piece) override;
    bool TranscriptAtLineStart() const override;
    void MarkEcho() override;
    void MarkReplyStart() override;
    void ShowReplyStart() override;
    void WordLookedUp(const std::string& word) override;
    std::string InputText() const override { return input_; }
    void SetInputText(const std::string& text) override { input_ = text; }
    std::string InputUnicode() const override { return input_; }
    void SetInputUnicode(const std::string& text) override { input_ = text; }
    int ServerIndex() const override;
    void ClearDatabases() override {}
    void AddDatabase(const std::string& /*line*/) override {}
    int DatabaseIndex() const override;
    void SetDatabaseIndex(int /*index*/) override {}
    std::string DatabaseText() const override;
    void SetConnected(bool /*connected*/) override {}
    MsgResult MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WireSocket();
    void Clear();
    // A connection made for another server or proxy than the one now selected is
    // closed before the next look-up.
    void DropStaleConnection();
    std::string Destination() const;
    template <typename Handler>
    void Guarded(Handler handler);

    MainWindow main_;
    QtSocket socket_;
    DictClient client_;
    std::string input_;
    std::string word_;
    std::string destination_;  // where the connection goes, as Destination() said then

    TranscriptPane* pane_ = nullptr;
    QPushButton* open_ = nullptr;
    std::optional<TranscriptStyler> styler_;
    std::optional<TranscriptView> transcript_;
    std::optional<ReplyStart> replyStart_;
    TranscriptLinks* links_ = nullptr;
};

}  // namespace lexon
