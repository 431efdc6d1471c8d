// A server on a free loopback port for the benchmarks that talk to the window over a
// real socket.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace lexon::bench {

// Sends every byte, in pieces; false once the peer has gone.
inline bool SendAll(int fd, const std::string& bytes) {
    constexpr std::size_t kPiece = 64 * 1024;
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n =
            ::send(fd, bytes.data() + at, std::min(kPiece, bytes.size() - at), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        at += static_cast<std::size_t>(n);
    }
    return true;
}

// What a DICT server does first on a connection: it greets, then reads up to the end
// of the client's first command line. False once the client has gone.
inline bool GreetAndAwaitCommand(int fd, const std::string& greeting) {
    if (!SendAll(fd, greeting))
        return false;
    std::string request;
    char buffer[256];
    while (request.find("\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// A server for one connection on a free loopback port, on a thread of its own: it
// runs `serve` on the accepted socket, then waits for the client to close.
class LoopbackServer {
  public:
    explicit LoopbackServer(std::function<void(int)> serve) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof addr;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 1);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this, serve = std::move(serve)] {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0)
                return;
            connection_ = fd;
            serve(fd);
            char sink[4096];
            while (::recv(fd, sink, sizeof sink, 0) > 0) {
            }
            ::close(fd);
        });
    }
    ~LoopbackServer() {
        ::shutdown(listener_, SHUT_RDWR);
        if (connection_ >= 0)
            ::shutdown(connection_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::uint16_t port() const { return port_; }

  private:
    int listener_ = -1;
    std::atomic<int> connection_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace lexon::bench
