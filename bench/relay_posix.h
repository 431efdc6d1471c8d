// A relay on a free loopback port in front of a dictd, one connection at a time, for
// the benchmarks that put a hop or a distance between the program and the server: it
// counts the replies it has passed on complete, and may hold each reply back a while,
// as a server farther away would answer.
#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace lexon::bench {

class Relay {
  public:
    // `delay`: how long each reply is held, counted from its first bytes.
    explicit Relay(std::uint16_t target,
                   std::chrono::milliseconds delay = std::chrono::milliseconds(0))
        : target_(target), delay_(delay) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(listener_, 4);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~Relay() {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    std::uint16_t Port() const { return port_; }
    int Completed() const { return completed_; }

  private:
    using Clock = std::chrono::steady_clock;

    static sockaddr_in Loopback(std::uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        return address;
    }

    void Run() {
        while (!stop_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0)
                return;
            Serve(client);
        }
    }

    void Serve(int client) {
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = Loopback(target_);
        ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        // Neither side waits for the other's delayed ACK before passing bytes on, as a
        // relay in the kernel would not.
        int on = 1;
        for (const int fd : {client, server})
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        char buffer[65536];
        std::string held;  // from the server, not yet passed on
        std::string fromServer;
        Clock::time_point heldSince;
        for (bool open = true; open && !stop_;) {
            auto wait = std::chrono::milliseconds(100);
            if (!held.empty())
                wait = std::max(std::chrono::milliseconds(0),
                                std::chrono::duration_cast<std::chrono::milliseconds>(
                                    heldSince + delay_ - Clock::now()));
            if (::poll(fds, 2, static_cast<int>(wait.count())) > 0)
                for (int i = 0; i < 2 && open; ++i) {
                    if (fds[i].revents == 0)
                        continue;
                    const ssize_t n = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
                    ::setsockopt(fds[i].fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
                    if (n <= 0) {
                        open = false;
                        break;
                    }
                    if (i == 0) {
                        ::send(server, buffer, static_cast<std::size_t>(n), MSG_NOSIGNAL);
                        continue;
                    }
                    if (held.empty())
                        heldSince = Clock::now();
                    held.append(buffer, static_cast<std::size_t>(n));
                }
            if (!held.empty() && Clock::now() >= heldSince + delay_) {
                ::send(client, held.data(), held.size(), MSG_NOSIGNAL);
                fromServer += held;
                held.clear();
                if (fromServer.find("\r\n250 ok") != std::string::npos) {
                    fromServer.clear();
                    ++completed_;
                }
            }
        }
        ::close(client);
        ::close(server);
    }

    std::uint16_t target_;
    std::chrono::milliseconds delay_;
    std::uint16_t port_ = 0;
    int listener_ = -1;
    std::atomic<bool> stop_ = false;
    std::atomic<int> completed_ = 0;
    std::thread thread_;
};

}  // namespace lexon::bench
