// The handshake with a SOCKS5 (RFC 1928, login by RFC 1929) or HTTP CONNECT proxy
// once the connection to it is up: what to send, what of the proxy's bytes belongs to
// the server behind it, and what to tell the user. It reads the proxy's replies from
// the stream, so a reply cut into pieces is read whole; it knows nothing of the
// socket or the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/budgets.h"
#include "settings/model.h"

namespace lexon {

class ProxyHandshake {
  public:
    enum class State : std::uint8_t {
        Idle = 0,           // nothing pending: a direct connection, or an HTTP tunnel that
                            // is open or was refused
        LoginGreeting = 1,  // SOCKS5 greeting offering a login sent; method reply awaited
        Greeting = 2,       // SOCKS5 greeting without login sent; method reply awaited
        Connect = 3,        // SOCKS5 connect request sent; connect reply awaited
        Open = 4,           // SOCKS5 tunnel open: all further data is the server's
        Login = 5,          // SOCKS5 login (RFC 1929) sent; its status awaited
        HttpAnswer = 6,     // HTTP CONNECT request sent; the answer head awaited
    };

    // What one step gives: bytes for the proxy, bytes that are the server's, and a
    // line for the user. Each may be empty. `close` asks to end the connection.
    struct Step {
        std::string send;
        std::string passOn;
        std::string message;
        bool close = false;
    };

    // How many bytes of the proxy's answer are held at most before its tunnel opens.
    void SetBudget(std::size_t bytes) { budget_ = bytes; }

    // A new connection to `proxy` is up, to reach `server` (none when no server is
    // selected). A proxy type or login setting that names no known kind sends nothing:
    // the connection's bytes are then all the server's.
    Step Start(const ProxyRec& proxy, const ServersRec* server);

    // The proxy's next bytes.
    Step Feed(std::string_view bytes);

    // The connection ended while the proxy's replies were still awaited: the line that
    // tells the user, empty when a refusal was told already or the handshake is over.
    // (OpenSSH's ssh -D closes without a reply when it cannot reach the server.)
    std::string Ended() const;

    State state() const { return state_; }
    // Whether the proxy's replies are still awaited.
    bool Running() const { return state_ != State::Idle && state_ != State::Open; }
    // The memory that holds the proxy's bytes not yet consumed.
    std::size_t Capacity() const { return received_.capacity(); }

  private:
    bool MethodReplyStep(Step& step);
    bool LoginStatusStep(Step& step);
    bool ConnectReplyStep(Step& step);
    bool HttpAnswerStep();
    void SendConnectRequest(Step& step);

    State state_ = State::Idle;
    std::string login_;
    std::string password_;
    std::string address_;  // the server the tunnel leads to
    std::uint16_t port_ = 0;
    std::string received_;         // the proxy's bytes that no step has consumed yet
    std::size_t headScanned_ = 0;  // where the HTTP answer's next unread line starts
    bool refused_ = false;         // a refusal of the proxy's was told
    std::size_t budget_ = Budgets().proxyAnswer;
};

}  // namespace lexon
