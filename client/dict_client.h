// The DICT client on the main window: its state and the handlers of the window's
// buttons, the input line and the socket's events.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/budgets.h"
#include "client/ports.h"
#include "client/proxy_handshake.h"
#include "client/reply_reader.h"
#include "client/transcript.h"
#include "client/word_history.h"
#include "settings/files.h"
#include "settings/model.h"

namespace lexon {

class FanOut;

// The keys that browse the input history.
enum class HistoryKey { Up, Down };

class DictClient {
  public:
    DictClient(WindowPort& window, SocketPort& socket, SettingsFiles& settings);

    // Connection control.
    void SetProxyInfo();
    void Button1Click();
    void ClientSocket1Connect();
    void ClientSocket1Disconnect();
    void ClientSocket1Read();
    // Closes an open connection, or abandons an attempt under way, with the line
    // "< Exiting..."; false when there was neither.
    bool DropConnection();
    // An attempt ended without a connection (refused, a name not found, timed out):
    // what was held for it is dropped, and a line names what the user gave. True when
    // the error is the user's to see: false for an attempt that completion opened and
    // no command of the user's joined.
    bool ConnectFailed();

    // Commands and input history.
    void Button2Click();
    void Edit1KeyPress(char key);
    void Edit1KeyDown(HistoryKey key);
    void DefDBClick();
    void DefInfoClick();

    // A look-up given from outside the input line (the command line, a dict: link):
    // `word`, in UTF-8, is always a word, never a raw line, echoed and kept in the
    // history as typed text is. An empty `database` means the one the database list selects.
    void LookUp(const std::string& word, const std::string& database = {});
    // The entry after the listed servers, "All servers", sends look-ups and completion
    // to `fanOut`; D, I and raw lines are refused while it is selected.
    void SetAllServers(FanOut* fanOut) { fanOut_ = fanOut; }
    bool AllServersSelected() const;
    // A look-up of `word` (UTF-8) in every database that the fan-out shows: its echo
    // and history are the main window's.
    void LookUpUnechoed(const std::string& word);
    // The words that match `word` (RFC 2229 3.3), shown as the server sends them.
    void Match(const std::string& word, const std::string& database, const std::string& strategy);

    // Completion while typing: asks the server for the words that begin with `text`
    // (UTF-8, as typed; RFC 2229 section 3.3 "prefix"), connecting first if need be,
    // once the server has said that it matches prefixes. Nothing of it is echoed,
    // remembered or shown in the transcript; the words go to the window's
    // ShowCompletions, and only for the newest text asked for.
    void Complete(const std::string& text);
    // Finding words by a strategy: the server's strategies go to the window's
    // ShowStrategies, at once when the connection knows them, else once the server has
    // answered SHOW STRAT, connecting first if need be.
    void AskStrategies();
    // Asks for the words that `strategy` finds for `text` (both UTF-8, the text as
    // typed) in the selected database, connecting first if need be; they are shown in
    // one line per database, each word a cross-reference, at most 200 in all.
    void FindWords(const std::string& text, const std::string& strategy);

    // Every word looked up, newest last, in UTF-8.
    WordHistory& LookedUp() { return lookedUp_; }
    const WordHistory& LookedUp() const { return lookedUp_; }

    // A server named by a link that is not in the list: it joins CurrentInfo for as
    // long as the window keeps it, but is never written to the settings files, and a
    // stored server with the same address is stored as it is.
    void AddUnstoredServer(ServersRec server);
    // CurrentInfo has been read afresh and holds no such server any more.
    void ForgetUnstoredServers() { unstored_.clear(); }

    // The window's activation: nothing awaited, the history empty. A settings folder
    // that takes no saves is told of, once a run.
    void ResetForActivation();

    // Stores CurrentInfo, as the program does by itself (a fetched database list, the
    // window closing), unless the last read found the files damaged: then it writes
    // nothing, says so once per read, and answers false. In a folder that takes no
    // saves it writes nothing either and answers false.
    bool SaveSettings();

    // The entry of CurrentInfo.Servers that the server list selects, or none.
    ServersRec* SelectedServer();

    // How much a peer may make the client hold.
    void SetBudgets(const Budgets& budgets);
    // The memory held for replies and for the proxy's answers.
    std::size_t HeldCapacity() const;

    // Client state.
    Awaited CommandState() const { return reader_.awaited(); }
    ProxyHandshake::State ProxyState() const { return proxy_.state(); }
    const std::string& LastWord() const { return lastWord_; }
    // Slots 1 to 10; slot 0 is unused. A slot holds UTF-8 when its text was sent to a
    // server that speaks UTF-8, else the local code page.
    const std::array<std::string, 11>& History() const { return history_; }
    int HistoryIndex() const { return historyIndex_; }

  private:
    ServersRec* ConnectionServer();
    bool ConnectionUTF8();
    // How the connection's server encodes its text, and the text typed for it.
    Charset ServerCharset() { return ConnectionUTF8() ? Charset::Utf8 : Charset::Local; }
    // Awaits the command's reply behind those of the commands before it, then sends
    // the command or holds it.
    void SendCommand(const std::string& line, AwaitedReply reply);
    // `shown` names the command to the user should it never go out; the client's own
    // commands have no name.
    void HoldOrSend(const std::string& line, std::string shown = {});
    // Opens a connection to the selected server, or through the proxy; false, with a
    // line that says so, when no server is selected.
    bool OpenConnection();
    // A command needs a connection: one that is up or being made, or a new one. A
    // quiet command (completion's) opens an attempt whose failure the user is not shown.
    bool ConnectForCommand(bool quiet = false);
    // Whether the server that a command goes to speaks UTF-8: the connection's, or the
    // selected one that the command will connect to.
    bool CommandUTF8();
    std::optional<std::string> OutsideWord(const std::string& utf8);
    // Whether `line` is short enough to send; if not, a line says so.
    bool FitsCommandLine(const std::string& line);
    // A look-up of typed or outside text on "All servers".
    void LookUpAll(const std::string& utf8);
    // Whether "All servers" is selected, which takes no command of one server's; if
    // so, a line says so.
    bool RefusedForAllServers();
    void Define(const std::string& word, const std::string& database);
    void Remember(const std::string& typed, Charset charset);
    // Keeps a typed text for Up and Down, without the echo.
    void KeepTyped(const std::string& typed, Charset charset);
    std::string SelectedDatabaseName();
    void SendHeld();
    void ReadChunk(std::string chunk);
    void ProxyStep(const ProxyHandshake::Step& step);
    void ReadReplies(std::string_view bytes);
    bool OverBudget() const;
    void EndOverBudget();
    void ReleaseResponseBuffer();
    bool BeforeBody(const ReplyEvent& event);
    void DatabaseListEvent(const ReplyEvent& event);
    void DefinitionsEvent(const ReplyEvent& event);
    void MatchesEvent(const ReplyEvent& event);
    void CompletionsEvent(const ReplyEvent& event);
    void KeepCompletion(std::string_view line);
    void StrategiesEvent(const ReplyEvent& event);
    void AskForStrategies();
    void KeepFoundWord(std::string_view line);
    void FoundWordsEvent(const ReplyEvent& event);
    void ShowFoundWords();
    // A text of the client's, in the local code page, as the server's text is encoded.
    std::string ServerText(const std::string& text);
    std::string CompletionLine(const std::string& word);
    void SendCompletion();
    void Mark();
    void PlainPath(std::string_view text);
    void PopulateComboBox(const std::string& text);
    bool SettingsFolderTakesSaves();

    WindowPort& window_;
    SocketPort& socket_;
    SettingsFiles& settings_;
    FanOut* fanOut_ = nullptr;

    Budgets budgets_;
    // The server that the connection was opened to: its replies belong to it, whatever
    // the server list selects meanwhile.
    std::string connectionAddress_;
    std::uint16_t connectionPort_ = 0;
    // Commands given before the server's greeting, sent once it has come; their
    // replies are awaited already.
    struct Held {
        std::string line;
        std::string shown;
    };
    std::vector<Held> held_;
    // Where in CurrentInfo.Servers AddUnstoredServer put its servers, in order.
    std::vector<std::size_t> unstored_;
    bool closing_ = false;       // the client itself is closing the connection
    bool quietAttempt_ = false;  // only completion has asked for the attempt under way
    // The server that an attempt of completion's own failed to reach: typing does not
    // try it again, so a server that is down fills no transcript with attempts; a
    // command of the user's does.
    std::optional<std::pair<std::string, std::uint16_t>> quietlyFailed_;

    ProxyHandshake proxy_;
    ReplyReader reader_;
    bool reading_ = false;      // a read event is being handled
    bool readPending_ = false;  // another came meanwhile
    bool markedThisChunk_ = false;
    unsigned long notSavedToldForRead_ = 0;  // the read the transcript told of
    bool unsavableFolderTold_ = false;
    std::exception_ptr saveFailure_;  // of a list read, raised after the read

    std::string lastWord_;
    std::string responseBuffer_;
    std::vector<std::string> similar_;  // the words of a match list being read

    // Whether the connection's server matches prefixes, as its SHOW STRAT says.
    enum class PrefixMatch : std::uint8_t { Unknown, Asking, Offered, Lacking };
    PrefixMatch prefixMatch_ = PrefixMatch::Unknown;
    bool prefixListed_ = false;           // the strategy list being read names "prefix"
    std::vector<Strategy> strategies_;    // the connection's server's, as its list names them
    std::string completionSent_;          // the newest text to complete, as it goes out
    std::string completionText_;          // the same, as typed
    std::vector<std::string> completed_;  // the words of a completion being read
    // The words found by a strategy so far, by database in the order the server named
    // them, and how many more the reply holds.
    struct FoundIn {
        std::string database;
        std::vector<std::string> words;
    };
    std::vector<FoundIn> found_;
    std::size_t foundShown_ = 0;
    std::size_t foundMore_ = 0;
    WordHistory lookedUp_;
    std::array<std::string, 11> history_;
    std::bitset<11> historyUtf8_;  // which slots hold UTF-8
    int historyIndex_ = 5;
};

// Fills the database list: "All dics", then `lines`, with "All dics" selected.
void ShowDatabases(WindowPort& window, const std::vector<std::string>& lines);

// A look-up's word: the typed text without the blanks and tabs at either end.
std::string WithoutOuterBlanks(const std::string& typed);

// A word as a protocol parameter (RFC 2229 2.2): an atom as it is, anything else as a
// quoted string; a word the user already quoted goes out as typed.
std::string QuoteWord(const std::string& word);

// RFC 2229 section 2.2: a command line, CR LF included, holds at most 1,024 bytes.
// A server may cut a longer one or take its rest for another command.
inline constexpr std::size_t kMostCommandLineBytes = 1024;

// The size of the line that looks `word` up in all databases.
std::size_t DefineLineSize(const std::string& word);

// The word of a match line, `database "word"` (RFC 2229 sections 2.2 and 3.3.1), with
// a quoted string's escapes undone; nothing for a line that holds none.
std::string MatchedWord(std::string_view line);

// Splits a text at CR LF pairs; a CR or LF outside a pair is dropped, and a last line
// that no CR LF ends is dropped too.
std::vector<std::string> StrToArray(const std::string& text);

// A database line as the settings files can hold it: without CR, LF and 1A.
std::string StorableLine(std::string line);

}  // namespace lexon
