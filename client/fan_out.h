// "All servers": one look-up on every listed server at once, each through a client
// and a connection of its own (its own proxy handshake too). A server's reply is
// collected aside and appended to the window whole, under a header, once that server
// has answered, so blocks follow the order in which servers finished and never mix,
// however their bytes interleave. A server that fails, refuses or stays silent gets
// one "!" line and holds nobody up; a summary line ends the look-up.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/budgets.h"
#include "client/dict_client.h"
#include "client/ports.h"
#include "settings/files.h"

namespace lexon {

class FanOut {
  public:
    // Makes the socket of the server at `index` in CurrentInfo.Servers; the program
    // passes its events to Connected, Read, Disconnected and ConnectFailed.
    using SocketMaker = std::function<std::unique_ptr<SocketPort>(std::size_t index)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // How long a server may take to answer before it is given up.
    static constexpr std::chrono::seconds kPatience{20};

    FanOut(WindowPort& window, SettingsFiles& settings, SocketMaker makeSocket,
           Clock clock = std::chrono::steady_clock::now);
    ~FanOut();
    FanOut(const FanOut&) = delete;
    FanOut& operator=(const FanOut&) = delete;

    // Per reply, as for one server, and for the whole look-up over all servers.
    void SetBudgets(const Budgets& budgets);

    // Looks `word` (UTF-8) up in every database of every listed server. A look-up
    // given while one runs follows once it has ended.
    void LookUp(const std::string& word);
    // Completion through the first server that answered, or the first listed.
    void Complete(const std::string& text);

    // The socket events of the server at `index`.
    void Connected(std::size_t index);
    void Read(std::size_t index);
    void Disconnected(std::size_t index);
    void ConnectFailed(std::size_t index, const std::string& message);
    // The patience is up for the look-up that began kPatience ago: every server that
    // has not answered is given up.
    void TimedOut();

    // Whether a look-up is waiting for servers; the program times it with kPatience.
    bool Running() const { return running_; }
    // Told as each look-up begins, so that the program times it.
    void SetOnLookUp(std::function<void()> onLookUp) { onLookUp_ = std::move(onLookUp); }
    // Closes every connection and forgets the servers: the list has changed.
    void Reset();

    std::size_t Servers() const { return members_.size(); }
    SocketPort& SocketOf(std::size_t index);

  private:
    class Member;
    enum class State { Idle, Waiting, Answered, Failed };

    void Begin(const std::string& word);
    void Check(std::size_t index);
    void Answer(std::size_t index);
    void Fail(std::size_t index, const std::string& reason);
    void EndIfAllDone();
    // The look-up's budget that its text has passed, as the user reads it; empty
    // while within both.
    std::string LookUpBudgetPassed() const;
    long long ElapsedMs() const;

    WindowPort& window_;
    SettingsFiles& settings_;
    SocketMaker makeSocket_;
    Clock clock_;
    Budgets budgets_;
    std::vector<std::unique_ptr<Member>> members_;
    std::deque<std::string> queued_;
    std::chrono::steady_clock::time_point started_;
    bool running_ = false;
    std::function<void()> onLookUp_;
    std::size_t answered_ = 0;
    std::size_t shownBytes_ = 0;  // of the blocks appended for this look-up
    std::size_t shownLines_ = 0;
    int firstAnswered_ = -1;  // completion's server
};

}  // namespace lexon
