// The least a DICT client can do, as the yardstick of the program's own latency: one
// loopback connection to the test dictd, the same command sent again and again, each
// reply read up to its completion line. Re-arming quick ACKs after every read keeps
// dictd's Nagle wait for our delayed ACK from ever starting.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include "support/peers.h"

namespace lexon::bench {

// `rest`: how long the connection lies idle before each command, untimed, as a
// connection does between a user's requests.
inline void BareRoundTrips(benchmark::State& state, const char* command, bool quickAck,
                           std::chrono::milliseconds rest = std::chrono::milliseconds(0)) {
    const std::uint16_t port = lexon::test::DictdPort();
    if (port == 0) {
        state.SkipWithError(lexon::test::kDictdNotRunning);
        return;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        state.SkipWithError("connect failed");
        ::close(fd);
        return;
    }
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const auto readUntil = [&](const char* end) {
        std::string received;
        char buffer[65536];
        while (received.find(end) == std::string::npos) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            received.append(buffer, static_cast<std::size_t>(n));
            if (quickAck)
                ::setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
        }
        return true;
    };
    readUntil("\r\n");
    for (auto _ : state) {
        if (rest.count() > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(rest);
            state.ResumeTiming();
        }
        ::send(fd, command, std::strlen(command), 0);
        if (!readUntil("\r\n250 ok")) {
            state.SkipWithError("the server closed");
            break;
        }
    }
    ::close(fd);
}

}  // namespace lexon::bench
