// What the client logic needs of the main window and of the socket. The program
// implements these with Qt widgets and a TCP socket; the tests with fakes that record
// every call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lexon {

enum class MsgKind { Warning, Error, Information, Confirmation };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No, Cancel };

// A way of finding words that a server offers (RFC 2229 section 3.3), as its strategy
// list names and describes it.
struct Strategy {
    std::string name;
    std::string description;
    bool operator==(const Strategy&) const = default;
};

class WindowPort {
  public:
    virtual ~WindowPort() = default;

    // The transcript (Memo1): appends a piece at the end, in time proportional to
    // the piece.
    virtual void AppendTranscript(const std::string& piece) = 0;
    // Appends UTF-8 text, from or for a server that speaks UTF-8. A character split
    // between two pieces shows whole once its end comes; a malformed byte shows as
    // U+FFFD.
    virtual void AppendTranscriptUtf8(const std::string& piece) = 0;
    // Whether the transcript is empty or ends with CR LF.
    virtual bool TranscriptAtLineStart() const = 0;
    // The echo of a line the user sent is the transcript's last line; a reply of
    // definitions that answers it, after whatever the server said first, begins
    // on the transcript's last line, and later is complete: a window may then show
    // where it began, at the echo, where reading starts.
    virtual void MarkEcho() {}
    virtual void MarkReplyStart() {}
    virtual void ShowReplyStart() {}

    // A word has been looked up, in UTF-8 as DictClient::LookedUp keeps it.
    virtual void WordLookedUp(const std::string& /*word*/) {}

    // The words that complete `text`, the input line's text when they were asked for
    // (UTF-8 both); none when the server has none.
    virtual void ShowCompletions(const std::string& /*text*/,
                                 const std::vector<std::string>& /*words*/) {}

    // The strategies of the connection's server, in UTF-8, once its list has come;
    // none when it offers none.
    virtual void ShowStrategies(const std::vector<Strategy>& /*strategies*/) {}

    // The input line (Edit1): its text in the local code page, empty when a character
    // has no place there, and its text as UTF-8, whatever it holds.
    virtual std::string InputText() const = 0;
    virtual void SetInputText(const std::string& text) = 0;
    virtual std::string InputUnicode() const = 0;
    virtual void SetInputUnicode(const std::string& text) = 0;

    // The server list (SRVs): the index of the selected entry, -1 when none.
    virtual int ServerIndex() const = 0;

    // The database list (DBs); item 0 is "All dics".
    virtual void ClearDatabases() = 0;
    virtual void AddDatabase(const std::string& line) = 0;
    virtual int DatabaseIndex() const = 0;
    virtual void SetDatabaseIndex(int index) = 0;
    virtual std::string DatabaseText() const = 0;

    // The connection indicator (Labels1): whether a connection is up.
    virtual void SetConnected(bool connected) = 0;

    // A modal message box; returns the button pressed.
    virtual MsgResult MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons) = 0;
};

class SocketPort {
  public:
    virtual ~SocketPort() = default;

    // Where the next Open connects; set only while not connected.
    virtual void SetHost(const std::string& host) = 0;
    virtual void SetPort(std::uint16_t port) = 0;

    // True from the connect event until the disconnect event.
    virtual bool Active() const = 0;
    // True while an Open has not yet ended in the connect event or an error.
    virtual bool Connecting() const = 0;

    // Starts connecting and returns at once; a failure found at once is raised.
    virtual void Open() = 0;
    // Closes at once; the disconnect event has run when it returns.
    virtual void Close() = 0;

    // Sends every byte of `text`; sends nothing while not connected.
    virtual void SendText(const std::string& text) = 0;
    // All bytes received and not yet taken.
    virtual std::string ReceiveText() = 0;
};

}  // namespace lexon
