// The cold starts that only POSIX systems measure: a look-up through a relay in front
// of the dictd, and a start in a locale (start_qt.cpp tells what they compare with).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "portable_copy.h"
#include "support/peers.h"
#include "ui/app/command_line.h"
#include "ui/app/single_instance.h"

namespace {

using lexon::bench::PortableCopy;
using lexon::bench::StartedProcess;

// Relays one connection at a time between the program and the dictd, and counts the
// replies that it has passed on complete.
class Relay {
  public:
    explicit Relay(std::uint16_t target) : target_(target) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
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
    std::uint16_t Port() const { return port_; }
    int Completed() const { return completed_; }

  private:
    void Run() {
        while (!stop_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0)
                return;
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(target_);
            ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
            // Neither side waits for the other's delayed ACK before passing bytes on,
            // as a relay in the kernel would not.
            int on = 1;
            for (const int fd : {client, server})
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            std::string fromServer;
            pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            char buffer[65536];
            for (bool open = true; open && !stop_;) {
                if (::poll(fds, 2, 100) <= 0)
                    continue;
                for (int i = 0; i < 2 && open; ++i) {
                    if (fds[i].revents == 0)
                        continue;
                    const ssize_t n = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
                    ::setsockopt(fds[i].fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
                    if (n <= 0) {
                        open = false;
                        break;
                    }
                    ::send(fds[1 - i].fd, buffer, static_cast<std::size_t>(n), MSG_NOSIGNAL);
                    if (i == 1) {
                        fromServer.append(buffer, static_cast<std::size_t>(n));
                        if (fromServer.find("\r\n250 ok") != std::string::npos) {
                            fromServer.clear();
                            ++completed_;
                        }
                    }
                }
            }
            ::close(client);
            ::close(server);
        }
    }

    std::uint16_t target_;
    std::uint16_t port_ = 0;
    int listener_ = -1;
    std::atomic<bool> stop_ = false;
    std::atomic<int> completed_ = 0;
    std::thread thread_;
};

// The locale is the program's environment: LC_ALL decides, LANGUAGE would come first.
void BM_ColdStartInLocale(benchmark::State& state, const char* locale) {
    const char* language = std::getenv("LANGUAGE");
    const std::optional<std::string> savedLanguage =
        language != nullptr ? std::optional<std::string>(language) : std::nullopt;
    const char* all = std::getenv("LC_ALL");
    const std::optional<std::string> savedAll =
        all != nullptr ? std::optional<std::string>(all) : std::nullopt;
    ::unsetenv("LANGUAGE");
    ::setenv("LC_ALL", locale, 1);
    lexon::bench::StartsToIdle(state, PortableCopy(lexon::test::DictdPort()));
    savedLanguage ? ::setenv("LANGUAGE", savedLanguage->c_str(), 1) : ::unsetenv("LANGUAGE");
    savedAll ? ::setenv("LC_ALL", savedAll->c_str(), 1) : ::unsetenv("LC_ALL");
}

void BM_ColdLookUp(benchmark::State& state) {
    const Relay relay(lexon::test::DictdPort());
    const PortableCopy copy(relay.Port());
    for (auto _ : state) {
        const int before = relay.Completed();
        const std::unique_ptr<StartedProcess> started = copy.Start({"apple"});
        while (relay.Completed() == before)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        lexon::HandOff(copy.Socket(), lexon::Request{});
        state.PauseTiming();
        started->Stop();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_ColdStartInLocale, C, "C.UTF-8")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_ColdStartInLocale, German, "de_DE.UTF-8")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_ColdLookUp)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
