// The DICT client on the main window: its state and the handlers of the window's
// buttons, the input line and the socket's events.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/line_stream.h"
#include "client/ports.h"
#include "encoding/utf_table.h"
#include "settings/files.h"
#include "settings/model.h"

namespace lexon {

// Which reply the client awaits.
enum : std::uint8_t {
    kPlain = 0,         // server text is shown as it comes
    kDatabaseList = 1,  // after SHOW DB
    kDefinitions = 3,   // after DEFINE
};

// Where the proxy handshake stands.
enum : std::uint8_t {
    kProxyIdle = 0,           // nothing pending: a direct connection, or an HTTP tunnel
                              // that is open or was refused
    kProxyLoginGreeting = 1,  // SOCKS5 greeting offering a login sent; method reply awaited
    kProxyGreeting = 2,       // SOCKS5 greeting without login sent; method reply awaited
    kProxyConnect = 3,        // SOCKS5 connect request sent; connect reply awaited
    kProxyOpen = 4,           // SOCKS5 tunnel open: all further data is the server's
    kProxyLogin = 5,          // SOCKS5 login (RFC 1929) sent; its status awaited
    kProxyHttpAnswer = 6,     // HTTP CONNECT request sent; the answer head awaited
};

// The virtual keys that browse the input history.
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;

class DictClient {
  public:
    DictClient(WindowPort& window, SocketPort& socket, SettingsFiles& settings);

    // Connection control.
    void SetProxyInfo();
    void Button1Click();
    void ClientSocket1Connect();
    void ClientSocket1Disconnect();
    void ClientSocket1Read();

    // Commands and input history.
    void Button2Click();
    void Edit1KeyPress(char key);
    void Edit1KeyDown(int key);
    void DefDBClick();
    void DefInfoClick();

    // Response handling: one chunk of a database list or of definitions.
    void GetDBs(const std::string& chunk);
    void GetDefinition(const std::string& chunk);
    void PopulateComboBox(const std::string& text);

    // The entry of CurrentInfo.Servers that the server list selects, or none.
    ServersRec* SelectedServer();

    // Client state.
    std::uint8_t CommandState = kPlain;
    std::uint8_t ProxyState = 0;
    std::string LastWord;
    std::string ResponseBuffer;
    std::array<std::string, 11> History;  // slots 1 to 10; slot 0 is unused
    int HistoryIndex = 5;
    int LastServerIndex = 0;

  private:
    // Where an awaited reply stands in the stream of lines: before its header, inside
    // a text block (a definition, the database lines), or between text blocks.
    enum class ReplyPhase { Header, InText, BetweenTexts };

    // The proxy handshake.
    void ProxyOpening();
    std::string ProxyReply(const std::string& chunk);
    bool MethodReplyStep();
    bool LoginStatusStep();
    bool ConnectReplyStep();
    bool HttpAnswerStep();
    void SendConnectRequest();
    const ServersRec* TunnelTarget(bool socks);

    void Dispatch(std::string chunk);
    void PlainPath(const std::string& chunk);
    void AwaitReply(std::uint8_t state);
    void EndReplyChunk(std::uint8_t state);
    void ReleaseResponseBuffer();
    bool SelectedServerUTF8();

    WindowPort& window_;
    SocketPort& socket_;
    SettingsFiles& settings_;

    std::string handshake_;        // the proxy's bytes that no step has consumed yet
    std::size_t headScanned_ = 0;  // where the HTTP answer's next unread line starts

    UTFStreamDecoder decoder_;
    LineStream lines_;
    ReplyPhase phase_ = ReplyPhase::Header;
    bool markedThisChunk_ = false;
};

// Splits a text at CR LF pairs; a CR or LF outside a pair is dropped, and a last line
// that no CR LF ends is dropped too.
std::vector<std::string> StrToArray(const std::string& text);

}  // namespace lexon
