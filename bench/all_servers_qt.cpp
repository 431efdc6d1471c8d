// "All servers" against three test dictds, the third behind a relay that holds each
// reply 50 ms: the whole look-up against the slowest server's own look-up alone, the
// first block against the quickest server's alone (open connections each; compare
// the medians), and the memory that each further idle connection costs. Run by `make
// bench`, which starts the three dictds.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/dict_client.h"
#include "client/fan_out.h"
#include "support/fake_ports.h"
#include "support/peers.h"
#include "support/scratch_settings.h"
#include "ui/qt/qt_fan_out.h"
#include "ui/qt/qt_socket.h"

namespace {

using namespace std::chrono_literals;

// Relays one connection at a time to a dictd, passing each reply on 50 ms after its
// first bytes came: a server farther away.
class DelayingRelay {
  public:
    explicit DelayingRelay(std::uint16_t target) : target_(target) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        socklen_t size = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(listener_, 4);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~DelayingRelay() {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::uint16_t Port() const { return port_; }

  private:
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
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in address = Loopback(target_);
            ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            int on = 1;
            for (const int fd : {client, server})
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            char buffer[65536];
            std::string held;
            auto heldSince = std::chrono::steady_clock::now();
            for (bool open = true; open && !stop_;) {
                const auto wait =
                    held.empty()
                        ? 100ms
                        : std::max(0ms, std::chrono::duration_cast<std::chrono::milliseconds>(
                                            heldSince + 50ms - std::chrono::steady_clock::now()));
                if (::poll(fds, 2, static_cast<int>(wait.count())) > 0)
                    for (int i = 0; i < 2 && open; ++i) {
                        if (fds[i].revents == 0)
                            continue;
                        const ssize_t n = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
                        if (n <= 0) {
                            open = false;
                            break;
                        }
                        if (i == 0) {
                            ::send(server, buffer, static_cast<std::size_t>(n), MSG_NOSIGNAL);
                            continue;
                        }
                        if (held.empty())
                            heldSince = std::chrono::steady_clock::now();
                        held.append(buffer, static_cast<std::size_t>(n));
                    }
                if (!held.empty() && std::chrono::steady_clock::now() >= heldSince + 50ms) {
                    ::send(client, held.data(), held.size(), MSG_NOSIGNAL);
                    held.clear();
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
    std::thread thread_;
};

std::uint16_t ThirdDictdPort() {
    return lexon::test::PortIn("dictd3/port");
}

// The three servers, the third behind the relay; empty when a dictd is missing.
std::vector<lexon::ServersRec> Servers(const DelayingRelay& relay) {
    if (lexon::test::DictdPort() == 0 || lexon::test::SecondDictdPort() == 0 ||
        ThirdDictdPort() == 0)
        return {};
    return {{"First", "127.0.0.1", lexon::test::DictdPort(), false, {}},
            {"Second", "127.0.0.1", lexon::test::SecondDictdPort(), false, {}},
            {"Far", "127.0.0.1", relay.Port(), false, {}}};
}

void UseServers(const std::vector<lexon::ServersRec>& servers) {
    lexon::CurrentInfo = lexon::WholeInfo{};
    lexon::CurrentInfo.Proxy.ProxyType = "NONE";
    lexon::CurrentInfo.Servers = servers;
    for (const lexon::ServersRec& server : servers)
        lexon::CurrentInfo.ServerNames.push_back(server.Address);
}

void Spin(const std::function<bool()>& done) {
    QEventLoop loop;
    while (!done())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

// One server's look-up alone, as the program makes it with that server selected.
void BM_OneServerAlone(benchmark::State& state) {
    const DelayingRelay relay(ThirdDictdPort());
    const std::vector<lexon::ServersRec> servers = Servers(relay);
    if (servers.empty()) {
        state.SkipWithError(lexon::test::kDictdNotRunning);
        return;
    }
    UseServers({servers[static_cast<std::size_t>(state.range(0))]});
    lexon::test::FakeWindow window;
    window.serverIndex = 0;
    lexon::QtSocket socket;
    lexon::DictClient client(window, socket, lexon::test::ScratchSettings());
    QObject::connect(&socket, &lexon::QtSocket::connected, [&] { client.ClientSocket1Connect(); });
    QObject::connect(&socket, &lexon::QtSocket::readReady, [&] { client.ClientSocket1Read(); });
    client.Button1Click();
    Spin([&] { return window.transcript.find("220 ") != std::string::npos; });
    for (auto _ : state) {
        window.input = "apple";
        client.Button2Click();
        Spin([&] { return client.CommandState() == lexon::Awaited::Plain; });
    }
    socket.Close();
}

BENCHMARK(BM_OneServerAlone)
    ->ArgName("server")
    ->DenseRange(0, 2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

// The resident memory of the process, in bytes.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// The three connections open and idle, after a first look-up.
struct OpenFanOut {
    lexon::test::FakeWindow window;
    lexon::QtFanOut fanOut{window, lexon::test::ScratchSettings(),
                           [](const std::function<void()>& handler) { handler(); }};
    OpenFanOut() {
        fanOut.Fan().LookUp("apple");
        Spin([&] { return !fanOut.Fan().Running(); });
        window.transcript.clear();
        window.transcript.shrink_to_fit();
    }
};

// The whole look-up on all three; the memory counter is what each of the fan-out's
// idle connections holds, its client's included.
void BM_AllServers(benchmark::State& state) {
    const DelayingRelay relay(ThirdDictdPort());
    const std::vector<lexon::ServersRec> servers = Servers(relay);
    if (servers.empty()) {
        state.SkipWithError(lexon::test::kDictdNotRunning);
        return;
    }
    UseServers(servers);
    const double before = ResidentBytes();
    OpenFanOut open;
    const double idle = ResidentBytes() - before;
    for (auto _ : state) {
        open.fanOut.Fan().LookUp("apple");
        Spin([&] { return !open.fanOut.Fan().Running(); });
        state.PauseTiming();
        open.window.transcript.clear();
        state.ResumeTiming();
    }
    state.counters["idle_bytes_per_connection"] = benchmark::Counter(idle / 3.0);
}

BENCHMARK(BM_AllServers)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

// From the look-up until the first block is in the window; each look-up is waited
// out before the next. With the quickest server alone in the list, the fan-out's own
// cost shows apart from the other servers' work on the same machine.
void BM_AllServersFirstBlock(benchmark::State& state) {
    const DelayingRelay relay(ThirdDictdPort());
    std::vector<lexon::ServersRec> servers = Servers(relay);
    if (servers.empty()) {
        state.SkipWithError(lexon::test::kDictdNotRunning);
        return;
    }
    servers.resize(static_cast<std::size_t>(state.range(0)));
    UseServers(servers);
    OpenFanOut open;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto first = start;
        open.window.onAppend = [&] {
            if (first == start && open.window.transcript.starts_with("== "))
                first = std::chrono::steady_clock::now();
        };
        open.fanOut.Fan().LookUp("apple");
        Spin([&] { return !open.fanOut.Fan().Running(); });
        state.SetIterationTime(std::chrono::duration<double>(first - start).count());
        open.window.onAppend = nullptr;
        open.window.transcript.clear();
    }
}

BENCHMARK(BM_AllServersFirstBlock)
    ->ArgName("servers")
    ->Arg(1)
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
