// Look-up latency on an open connection to the test dictd: DictClient on the Qt
// socket adapter; on POSIX systems also against a minimal client that re-arms quick
// ACKs after every read, and the same minimal client without them
// (lookup_qt_posix.cpp). Run by `make bench`, which starts the test dictd, and for
// Windows under Wine by `make bench-windows` on the same dictd; compare the medians
// (real time). Also how soon a look-up that a refused attempt could not send is told.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <string>

#include "client/dict_client.h"
#include "support/fake_ports.h"
#include "support/peers.h"
#include "support/scratch_settings.h"
#include "ui/qt/qt_socket.h"

namespace {

void BM_DictClientOnQtSocket(benchmark::State& state) {
    const std::uint16_t port = lexon::test::DictdPort();
    if (port == 0) {
        state.SkipWithError(lexon::test::kDictdNotRunning);
        return;
    }
    lexon::SettingsFiles& files = lexon::test::ScratchSettings();
    lexon::CurrentInfo.Proxy.ProxyType = "NONE";
    lexon::CurrentInfo.ServerNames = {"127.0.0.1"};
    lexon::CurrentInfo.Servers = {{"Test", "127.0.0.1", port, false, {}}};
    lexon::test::FakeWindow window;
    window.serverIndex = 0;
    lexon::QtSocket socket;
    lexon::DictClient client(window, socket, files);
    QObject::connect(&socket, &lexon::QtSocket::connected, [&] { client.ClientSocket1Connect(); });
    QObject::connect(&socket, &lexon::QtSocket::readReady, [&] { client.ClientSocket1Read(); });
    QEventLoop loop;
    bool failed = false;
    QObject::connect(&socket, &lexon::QtSocket::failed, [&] { failed = true; });
    QObject::connect(&socket, &lexon::QtSocket::connectFailed, [&] { failed = true; });
    auto spinUntil = [&](auto done) {
        while (!done() && !failed)
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        return !failed;
    };
    client.Button1Click();
    if (!spinUntil([&] { return window.transcript.find("220 ") != std::string::npos; }))
        state.SkipWithError("could not connect");
    for (auto _ : state) {
        window.input = "apple";
        client.Button2Click();
        if (!spinUntil([&] {
                return client.CommandState() == lexon::Awaited::Plain || !socket.Active();
            }) ||
            !socket.Active()) {
            state.SkipWithError("the connection ended");
            break;
        }
        state.PauseTiming();
        window.transcript.clear();
        state.ResumeTiming();
    }
    socket.Close();
}

BENCHMARK(BM_DictClientOnQtSocket)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

// A look-up to a loopback port where nothing listens: from Enter until the client has
// dropped the word with its line and answered that the error is the user's to see
// (the moment the error box opens).
void BM_RefusedLookUpToItsLine(benchmark::State& state) {
    lexon::SettingsFiles& files = lexon::test::ScratchSettings();
    lexon::CurrentInfo.Proxy.ProxyType = "NONE";
    lexon::CurrentInfo.ServerNames = {"127.0.0.1"};
    lexon::CurrentInfo.Servers = {{"Refusing", "127.0.0.1", 1, false, {}}};
    lexon::test::FakeWindow window;
    window.serverIndex = 0;
    lexon::QtSocket socket;
    lexon::DictClient client(window, socket, files);
    bool told = false;
    QObject::connect(&socket, &lexon::QtSocket::connectFailed,
                     [&] { told = client.ConnectFailed(); });
    QEventLoop loop;
    for (auto _ : state) {
        told = false;
        window.input = "dictionary";
        client.Button2Click();
        while (!told)
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (window.transcript.find("! Not sent, no connection") == std::string::npos)
        state.SkipWithError("no line");
}

BENCHMARK(BM_RefusedLookUpToItsLine)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
