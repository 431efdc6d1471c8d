// The DICT client on the main window: its state and the handlers of the window's
// buttons, the input line and the socket's events.
#pragma once

#include <array>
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

    void ProxyOpening();
    void Dispatch(std::string chunk);
    void PlainPath(const std::string& chunk);
    void AwaitReply(std::uint8_t state);
    void EndReplyChunk(std::uint8_t state);
    bool SelectedServerUTF8();

    WindowPort& window_;
    SocketPort& socket_;
    SettingsFiles& settings_;

    UTFStreamDecoder decoder_;
    LineStream lines_;
    ReplyPhase phase_ = ReplyPhase::Header;
    bool markedThisChunk_ = false;
};

// Splits a text at CR LF pairs; a CR or LF outside a pair is dropped, and a last line
// that no CR LF ends is dropped too.
std::vector<std::string> StrToArray(const std::string& text);

}  // namespace lexon
