// One window per settings folder. The first start claims the folder and its window
// listens for requests, only from this user: on POSIX systems a lock beside a local
// socket in a folder that only this user can open, on Windows a named mutex and a
// named pipe whose access list admits only this user. A later start for the same
// settings folder finds the claim taken, hands its request to that window and exits
// without building any widget.
#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/app/command_line.h"

namespace lexon {

class SingleWindow : public QObject {
    Q_OBJECT

  public:
    // Looks for the window of `settingsFolder`; when none runs, this process becomes
    // it and keeps the lock while it lives. Where no private folder can be had, every
    // start gets a window of its own.
    explicit SingleWindow(const std::filesystem::path& settingsFolder);
    ~SingleWindow() override;

    bool First() const { return claim_ != -1 || !usable_; }
    // For the first start, once the application object exists: takes requests. False
    // when it cannot (said on the standard error); the window runs all the same.
    bool Listen();

    const std::filesystem::path& SocketPath() const { return socket_; }

  signals:
    // `done` tells the peer that the request has been carried out.
    void requested(const lexon::Request& request, const std::function<void()>& done);

  private:
    // Carries out a request line that a peer sent, or refuses it; `answer` writes the
    // outcome back to the peer and lets it go.
    void Take(const std::string& line, const std::function<void(const char*)>& answer);

    std::filesystem::path socket_;
    // The lock file's descriptor, or the Windows mutex; -1 for none.
    std::intptr_t claim_ = -1;
    bool usable_ = true;
    // What takes the peers: a local server on POSIX systems, the pipe on Windows.
    std::unique_ptr<QObject> listener_;
};

// What a connection may send: one request line of at most this many bytes, line end
// included. One argument may be up to 128 KiB long (Linux's MAX_ARG_STRLEN); its line
// reaches the window, which tells the user when the word is too long to send. A peer
// that sends more, or anything after its line, is let go.
inline constexpr std::size_t kMaxRequest = 256 * 1024;

// What a start does before it builds any widget: answers --help and --version, tells
// what is wrong with its command line, or hands its request to the window that runs
// for its settings folder. A value is the exit status; none means that this start
// runs the window, and `single` then holds its claim.
std::optional<int> AnswerWithoutWindow(const CommandLine& commandLine,
                                       std::optional<SingleWindow>& single);

// A window that has just taken the claim may not listen yet; a request waits this
// long for it, and as long again for its answer.
inline constexpr std::chrono::seconds kHandOffPatience{5};

// The folder of the running program, known before Qt starts.
std::filesystem::path ProgramFolder();

// Where the window of `settingsFolder` listens, and the claim it holds while it runs:
// on POSIX systems a socket and a lock file in PrivateRuntimeFolder(), on Windows the
// names of a pipe and of a mutex, made of the SHA-256 of the folder.
struct InstancePaths {
    std::filesystem::path socket;
    std::filesystem::path lock;
};
InstancePaths InstancePathsFor(const std::filesystem::path& settingsFolder);

// Hands `request` to the window that listens on `socket` and waits until it has taken
// it. A RuntimeError says why it could not.
void HandOff(const std::filesystem::path& socket, const Request& request);

// On POSIX systems, the folder that holds the sockets and locks: $XDG_RUNTIME_DIR/lexon,
// else <temporary folder>/lexon-<uid>; created 0700 and refused unless this user owns
// it and nobody else may enter it.
std::filesystem::path PrivateRuntimeFolder();

}  // namespace lexon
