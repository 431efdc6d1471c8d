// "All servers" against three test dictds, the third behind a relay that holds each
// reply 50 ms: the whole look-up against the slowest server's own look-up alone, the
// first block against the quickest server's alone (open connections each; compare
// the medians), and the memory that each further idle connection costs. Run by `make
// bench`, which starts the three dictds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/dict_client.h"
#include "client/fan_out.h"
#include "relay_posix.h"
#include "support/fake_ports.h"
#include "support/peers.h"
#include "support/scratch_settings.h"
#include "ui/qt/qt_fan_out.h"
#include "ui/qt/qt_socket.h"

namespace {

using namespace std::chrono_literals;

using lexon::bench::Relay;

// How long the third server's replies take on their way: a server farther away.
constexpr std::chrono::milliseconds kFarAway(50);

std::uint16_t ThirdDictdPort() {
    return lexon::test::PortIn("dictd3/port");
}

// The three servers, the third behind the relay; none, and the benchmark skipped,
// when a dictd is missing.
std::vector<lexon::ServersRec> Servers(benchmark::State& state, const Relay& relay) {
    if (lexon::test::DictdPort() == 0 || lexon::test::SecondDictdPort() == 0 ||
        ThirdDictdPort() == 0) {
        state.SkipWithError(lexon::test::kDictdNotRunning);
        return {};
    }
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
    const Relay relay(ThirdDictdPort(), kFarAway);
    const std::vector<lexon::ServersRec> servers = Servers(state, relay);
    if (servers.empty())
        return;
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
    const Relay relay(ThirdDictdPort(), kFarAway);
    const std::vector<lexon::ServersRec> servers = Servers(state, relay);
    if (servers.empty())
        return;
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
    const Relay relay(ThirdDictdPort(), kFarAway);
    std::vector<lexon::ServersRec> servers = Servers(state, relay);
    if (servers.empty())
        return;
    servers.resize(static_cast<std::size_t>(state.range(0)));
    UseServers(servers);
    OpenFanOut open;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto first = start;
        open.window.onAppend = [&] {
            if (first == start && open.window.transcript.find("\r\n== ") != std::string::npos)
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
    ->DenseRange(1, 3)
    ->UseManualTime()
    // Each look-up lasts as long as the far server takes, however soon the first block
    // comes: a fixed count keeps the run short.
    ->Iterations(100)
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
