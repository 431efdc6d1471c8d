// Completion and going back, in the main window on the offscreen platform, against
// the test dictd. Compare within one run:
//   BM_CompletionShown       from the key that ends the typing to the list shown, less
//                            the 150 ms that typing must rest, against
//   BM_BareMatch             the same MATCH's round trip for a minimal POSIX client
//                            that re-arms quick ACKs (target: <= 1.2x), back to back,
//                            and BM_BareMatchAfterRest after the connection has lain
//                            idle for those 150 ms, as it has when a completion asks;
//   and what the event loop alone takes of that, with no line of the program's own:
//   BM_EventLoopMatch        the same MATCH through the program's socket on Qt's event
//                            loop, read up to its completion line;
//   BM_RestLateness          how late a 150 ms wait ends: Qt's precise timer against
//                            the program's own rest timer;
//   BM_BackOnFullTranscript  Alt+Left on a transcript of 200,000 lines, to the view
//                            painted again (target: within 16 ms), from one reply's
//                            start to the one before: a reply every 50 lines, and two
//                            replies 199,000 lines apart.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <string>

#include "bare_dict_client.h"
#include "support/peers.h"
#include "support/silent_notifier.h"
#include "support/temp_dir.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/qt_socket.h"
#include "ui/qt/rest_timer.h"

namespace {

const char kMatch[] = "MATCH * prefix lexi\r\n";

// A settings folder whose one server is the test dictd.
struct Settings {
    lexon::test::TempDir folder;
    lexon::test::SilentNotifier notifier;
    lexon::PasswordProtector protector{folder / "key"};
    lexon::SettingsFiles files{folder.path(), notifier, protector};

    explicit Settings(std::uint16_t port) {
        std::filesystem::create_directories(folder / "servers");
        std::filesystem::copy_file(std::filesystem::path(LEXON_SOURCE_DIR) / "data" / "utf8.ini",
                                   folder / "utf8.ini");
        lexon::WholeInfo info;
        info.Proxy = {"NONE", "", "", "NO", "", ""};
        info.ServerNames = {"127.0.0.1"};
        info.Servers = {{"Test dictd", "127.0.0.1", port, false, {}}};
        files.Info2File(info);
    }
};

void Spin(const std::function<bool()>& done) {
    while (!done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_BareMatch(benchmark::State& state) {
    lexon::bench::BareRoundTrips(state, kMatch, true);
}
BENCHMARK(BM_BareMatch)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same after the connection has rested as long as typing rests before a completion.
void BM_BareMatchAfterRest(benchmark::State& state) {
    lexon::bench::BareRoundTrips(state, kMatch, true,
                                 std::chrono::milliseconds(lexon::CompletionList::kRestMs));
}
BENCHMARK(BM_BareMatchAfterRest)
    ->Iterations(40)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

void BM_EventLoopMatch(benchmark::State& state) {
    const std::uint16_t port = lexon::test::DictdPort();
    if (port == 0) {
        state.SkipWithError(lexon::test::kDictdNotRunning);
        return;
    }
    lexon::QtSocket socket;
    std::string received;
    QObject::connect(&socket, &lexon::QtSocket::readReady,
                     [&] { received += socket.ReceiveText(); });
    socket.SetHost("127.0.0.1");
    socket.SetPort(port);
    socket.Open();
    Spin([&] { return received.find("\r\n") != std::string::npos; });
    for (auto _ : state) {
        received.clear();
        socket.SendText(kMatch);
        Spin([&] { return received.find("\r\n250 ok") != std::string::npos; });
    }
    socket.Close();
}
BENCHMARK(BM_EventLoopMatch)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

// How late a 150 ms wait ends: Qt's precise QTimer (0) against the program's own
// rest timer (1).
void BM_RestLateness(benchmark::State& state) {
    bool fired = false;
    const auto rest = std::chrono::milliseconds(lexon::CompletionList::kRestMs);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(rest);
    QObject::connect(&timer, &QTimer::timeout, [&] { fired = true; });
    lexon::RestTimer own(rest, [&] { fired = true; });
    for (auto _ : state) {
        fired = false;
        const auto start = std::chrono::steady_clock::now();
        if (state.range(0) == 0)
            timer.start();
        else
            own.Start();
        Spin([&] { return fired; });
        const auto late = std::chrono::steady_clock::now() - start - rest;
        state.SetIterationTime(std::chrono::duration<double>(late).count());
    }
}
BENCHMARK(BM_RestLateness)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

void BM_CompletionShown(benchmark::State& state) {
    const std::uint16_t port = lexon::test::DictdPort();
    if (port == 0) {
        state.SkipWithError(lexon::test::kDictdNotRunning);
        return;
    }
    Settings settings(port);
    lexon::TForm1 form(settings.files, settings.folder.path());
    form.show();
    form.FormActivate();
    QListWidget* list = form.Completions().List();
    const auto type = [&](int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(form.Edit1, &press);
    };
    // The first completion connects and asks for the strategies.
    form.Edit1->setText("lex");
    type(Qt::Key_I, "i");
    Spin([&] { return list->isVisible(); });
    const auto rest = std::chrono::milliseconds(lexon::CompletionList::kRestMs);
    for (auto _ : state) {
        state.PauseTiming();
        type(Qt::Key_Escape, "");
        form.Edit1->setText("lex");
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        type(Qt::Key_I, "i");
        Spin([&] { return list->isVisible(); });
        const auto taken = std::chrono::steady_clock::now() - start - rest;
        state.SetIterationTime(std::chrono::duration<double>(taken).count());
    }
}
BENCHMARK(BM_CompletionShown)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

void BM_BackOnFullTranscript(benchmark::State& state) {
    Settings settings(1);
    lexon::TForm1 form(settings.files, settings.folder.path());
    form.resize(1000, 700);
    form.show();
    QApplication::processEvents();
    const int every = static_cast<int>(state.range(0));
    std::string text;
    for (int line = 0; line < 199990; ++line) {
        if (line % every == 0) {
            form.AppendTranscript(text);
            text.clear();
            form.AppendTranscript("\r\n< word\r\n");
            form.MarkReplyStart();
        }
        text += "a line of a definition, as long as many are\r\n";
    }
    form.AppendTranscript(text);
    QScrollBar* bar = form.Memo1->verticalScrollBar();
    // Timed: back from one reply's start to the one before it.
    for (auto _ : state) {
        state.PauseTiming();
        bar->setValue(bar->maximum());
        form.GoBack();
        QApplication::processEvents();
        state.ResumeTiming();
        form.GoBack();
        form.Memo1->viewport()->repaint();
    }
    state.counters["lines"] = form.Memo1->document()->blockCount();
}
BENCHMARK(BM_BackOnFullTranscript)->Arg(50)->Arg(199000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
