// The main window: the transcript, the input line, the server and database lists and
// the buttons, wired to the DICT client.
//
// The controls keep the names that the program's handlers are known by:
//
// | Control   | The user sees                     | Handler                          |
// |-----------|-----------------------------------|----------------------------------|
// | `Labels1` | the connection light (red, green) | none; `SetConnected` colours it  |
// | `Button1` | "Connect"                         | `DictClient::Button1Click`       |
// | `Edit1`   | the input line                    | `DictClient::Edit1KeyDown` (Up,  |
// |           |                                   | Down), `Edit1KeyPress` (Enter)   |
// | `DBs`     | the database list                 | none; read when a word is sent   |
// | `Setup`   | "Setup"                           | `SetupClick`                     |
// | `Button2` | "Send"                            | `DictClient::Button2Click`       |
// | `Memo1`   | the transcript                    | none; the client appends to it   |
// | `SRVs`    | the server list                   | `SRVsChange`                     |
// | `DefDB`   | "D", fetch the database list      | `DictClient::DefDBClick`         |
// | `DefInfo` | "I", the database's description   | `DictClient::DefInfoClick`       |
//
// The socket's events go to `DictClient::ClientSocket1Connect`, `ClientSocket1Read`
// and `ClientSocket1Disconnect`; the window's own to `FormActivate` (first focus,
// and after Setup) and `FormClose` (the close box).
//
// The controls sit in the window's client area, below the menu bar.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/dict_client.h"
#include "client/ports.h"
#include "settings/files.h"
#include "ui/main_window/completion_list.h"
#include "ui/main_window/menu_bar.h"
#include "ui/main_window/window_memory.h"
#include "ui/popup/clipboard_watch.h"
#include "ui/popup/global_shortcut.h"
#include "ui/popup/popup_window.h"
#include "ui/popup/preferences_dialog.h"
#include "ui/popup/tray_icon.h"
#include "ui/qt/caption_fit.h"
#include "ui/qt/qt_fan_out.h"
#include "ui/qt/qt_socket.h"
#include "ui/transcript/find_bar.h"
#include "ui/transcript/protocol_lines.h"
#include "ui/transcript/reply_navigation.h"
#include "ui/transcript/reply_start.h"
#include "ui/transcript/transcript_links.h"
#include "ui/transcript/transcript_styler.h"
#include "ui/transcript/transcript_view.h"
#include "ui/transcript/transcript_zoom.h"
#include "ui/transcript/words_bar.h"

namespace lexon {

class TForm1 : public QWidget, public WindowPort {
    Q_OBJECT

  public:
    // `base` is the folder that holds the settings files and utf8.ini.
    TForm1(SettingsFiles& settings, std::filesystem::path base, QWidget* parent = nullptr);
    ~TForm1() override;

    // The activation sequence: rebuilds the client state from the settings files.
    void FormActivate();
    void PopulateSRV();
    void SRVsChange();
    void SetupClick();

    // Runs `action` once the first activation has filled the window, at once when it
    // has.
    void WhenActivated(std::function<void()> action);

    DictClient& Client() { return client_; }
    QtSocket& Socket() { return socket_; }
    // "All servers", the server list's last entry.
    FanOut& AllServers() { return allServers_->Fan(); }
    FindBar& Find() { return *findBar_; }
    WordsBar& FindWords() { return *wordsBar_; }
    TranscriptZoom& Zoom() { return *zoom_; }
    TranscriptLinks& Links() { return *links_; }
    MenuBar& Menus() { return *menuBar_; }
    // View -> "Protocol lines" and "Wrap long lines", kept in view.ini.
    bool ProtocolLinesShown() const { return protocolLines_->Shown(); }
    void ShowProtocolLines(bool shown);
    bool LinesWrapped() const;
    void WrapLines(bool wrap);

    CompletionList& Completions() { return *completions_; }

    // Looks a word up as if it had been typed into the input line and sent with Enter.
    void LookUp(const QString& word);
    // Looks `text`, selected in another program, up in the popup at the pointer, with
    // the checks of a selection: what is refused is said in the popup.
    void PopupLookUp(const QString& text);
    // Closes the popup; false when it was not open.
    bool ClosePopup();
    // The popup, once a look-up has made it.
    PopupWindow* Popup() const { return popup_.get(); }

    // The view to the start of the previous or next reply (Alt+Left, Alt+Right).
    void GoBack();
    void GoForward();
    // The newest words looked up, newest first, at most `count`.
    std::vector<QString> RecentWords(std::size_t count = 20) const;
    // "Save transcript as..." (Ctrl+S) and "Save selection as..." (Ctrl+Shift+S): ask
    // for a file, then save to it.
    void SaveTranscriptAs();
    void SaveSelectionAs();
    // Save the whole transcript, or the selection, to `path`; failures are raised and
    // name the file.
    void SaveTranscriptTo(const std::filesystem::path& path);
    void SaveSelectionTo(const std::filesystem::path& path);

    // Looking up from other programs: the selected text of the program in front,
    // looked up in the popup.
    void LookUpSelectionInPopup();
    // Takes `keys` for the whole desktop (empty: gives the shortcut back); gives back
    // why it could not, as a "!" line, or nothing.
    QString SetGlobalShortcut(const QKeySequence& keys);
    // The global shortcut that Preferences set; empty when there is none.
    QKeySequence GlobalShortcutKeys() const;
    void ShowPreferences();
    // Brings the window back from the tray, a minimised state or behind others.
    void ShowWindow();
    // Ends the program, also while the window waits in the tray: unlike the close box,
    // which may only hide it. False when the user chose to stay (the settings could not
    // be saved).
    bool Quit();

    // The window's controls, named as the program's handlers know them.
    QLabel* Labels1;
    QPushButton* Button1;
    QLineEdit* Edit1;
    QComboBox* DBs;
    QPushButton* Setup;
    QPushButton* Button2;
    QPlainTextEdit* Memo1;
    QComboBox* SRVs;
    QPushButton* DefDB;
    QPushButton* DefInfo;

    // The transcript's whole text, lines joined by CR LF.
    std::string TranscriptText() const;
    void SetTranscriptText(const std::string& text);
    // The server-list index that the server-change handler handled last; -1 makes
    // its next run refresh whatever the selection.
    int LastServerIndex() const { return lastServerIndex_; }

    // The window port.
    void AppendTranscript(const std::string& piece) override;
    void AppendTranscriptUtf8(const std::string& piece) override;
    bool TranscriptAtLineStart() const override;
    void MarkEcho() override;
    void MarkReplyStart() override;
    void ShowReplyStart() override;
    std::string InputText() const override;
    void SetInputText(const std::string& text) override;
    std::string InputUnicode() const override;
    void SetInputUnicode(const std::string& text) override;
    int ServerIndex() const override;
    void ClearDatabases() override;
    void AddDatabase(const std::string& line) override;
    int DatabaseIndex() const override;
    void SetDatabaseIndex(int index) override;
    std::string DatabaseText() const override;
    void SetConnected(bool connected) override;
    void ShowCompletions(const std::string& text, const std::vector<std::string>& words) override;
    void ShowStrategies(const std::vector<Strategy>& strategies) override;
    void WordLookedUp(const std::string& word) override;
    MsgResult MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons) override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    struct Anchored {
        QWidget* widget;
        QRect laidOut;  // geometry at the design size, scaled
        QRect design;   // laidOut, grown to hold the caption in the control's font
        bool right;
        bool bottom;
        bool stretch;  // anchored on all four sides
    };

    void CreateControls();
    void CreateWordsBar(TranscriptPane* pane);
    // The protocol lines and the wrap as view.ini keeps them.
    void ShowReadingView();
    void FitCaptions();
    void FitToFont();
    void LayOut();
    void Describe();
    void WireHandlers();
    template <typename Handler>
    void Guarded(Handler handler);
    void FirstActivation();
    bool FormClose();
    // The window's memory: the geometry kept at close and restored at start, the
    // server and database selected before a close or Setup, selected again after.
    void RestoreGeometry();
    void KeepOnScreen();
    void RememberSelection();
    void SelectRememberedServer();
    void SelectRememberedDatabase();
    void RememberAtClose();
    // The tray, the clipboard watch and the global shortcut as view.ini keeps them.
    void SetUpLookUpsFromOtherPrograms();
    Preferences CurrentPreferences() const;
    QString ApplyPreferences(const Preferences& chosen);
    void TakeGlobalShortcut();
    void GlobalShortcutFailed();
    // The close box with "Closing the window keeps Lexon in the tray" on: the settings
    // are saved as at a close, and the window hides.
    bool KeepInTray();
    // The server the popup looks words up on.
    int PopupServer() const;

    SettingsFiles& settings_;
    std::filesystem::path base_;
    QtSocket socket_;
    DictClient client_;
    QtFanOut* allServers_ = nullptr;

    MenuBar* menuBar_ = nullptr;
    QWidget* area_ = nullptr;  // the client area, which holds the controls
    std::vector<Anchored> anchored_;
    QSize laidOutSize_;  // the design size, scaled
    QSize designSize_;   // laidOutSize_, grown with the captions
    int lastServerIndex_ = 0;
    bool activated_ = false;
    bool shown_ = false;
    bool readOnce_ = false;  // a settings read has succeeded
    std::vector<std::function<void()>> afterActivation_;

    std::optional<TranscriptView> transcript_;
    std::optional<TranscriptStyler> styler_;
    std::optional<ProtocolLines> protocolLines_;
    std::optional<ReplyStart> replyStart_;
    TranscriptLinks* links_ = nullptr;
    TranscriptZoom* zoom_ = nullptr;
    FindBar* findBar_ = nullptr;
    WordsBar* wordsBar_ = nullptr;
    WindowMemory* memory_ = nullptr;
    ReplyNavigation* navigation_ = nullptr;
    CompletionList* completions_ = nullptr;
    // Made at its first look-up, so that a window that never uses it holds no
    // second connection.
    std::unique_ptr<PopupWindow> popup_;
    GlobalShortcut* globalShortcut_ = nullptr;
    TrayIcon* tray_ = nullptr;
    ClipboardWatch* clipboardWatch_ = nullptr;
    QString shortcutProblem_;  // why the global shortcut was not taken
    bool quitting_ = false;
};

}  // namespace lexon
