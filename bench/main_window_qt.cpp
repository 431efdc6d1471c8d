// The main window on the offscreen platform.
// - Appending to a 50 MiB transcript against appending to an empty one.
// - Start-up: constructing the window and running its activation with 200 servers,
//   against constructing and showing an empty QMainWindow, both within one process
//   and as a fresh process of this program from main() to the idle window; and the
//   resident size of each idle window in a fresh process.
// - One long line without a line end against the same bytes as 80-byte lines, sent
//   by a loopback server: from Connect until every byte is shown, disconnected and
//   painted; and the longest time the event loop was kept from input meanwhile. The
//   sizes stay below what the transcript keeps (16 MiB), so every byte is still
//   shown at the end.
// - A 10 MiB definition, each in a fresh process: from Send until it is painted, and
//   the memory it holds per byte of transcript, against a bare QPlainTextEdit that
//   is given the same text: once already as a QString, once as the reply's bytes,
//   which it must convert as the window does. The same for a definition in many
//   scripts from a UTF-8 server, against the bare widget given its bytes through
//   QString::fromUtf8. Every line of the ASCII definition holds a {cross-reference},
//   and every twentieth starts a definition, so the window styles what it shows.
// - The same 10 MiB definition in the window with the protocol lines hidden, in turns
//   with it shown as it is by default.
// - Finding a word that every line holds in 16 MiB of text given to the transcript
//   (it keeps what its limits allow): from typing it into
//   the find bar until the first match is painted, against the time the transcript
//   took to show.
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "loopback_server.h"
#include "settings/files.h"
#include "support/silent_notifier.h"
#include "support/temp_dir.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/look.h"

namespace {

using lexon::bench::GreetAndAwaitCommand;
using lexon::bench::LoopbackServer;
using lexon::bench::SendAll;

// A settings folder with `servers` servers of a few databases each.
struct Settings {
    lexon::test::TempDir folder;
    lexon::test::SilentNotifier notifier;
    lexon::PasswordProtector protector{folder / "key"};
    lexon::SettingsFiles files{folder.path(), notifier, protector};

    explicit Settings(int servers, bool utf8 = false) {
        std::filesystem::create_directories(folder / "servers");
        std::filesystem::copy_file(std::filesystem::path(LEXON_SOURCE_DIR) / "data" / "utf8.ini",
                                   folder / "utf8.ini");
        lexon::WholeInfo info;
        info.Proxy.ProxyType = "NONE";
        for (int i = 0; i < servers; ++i) {
            const std::string address = "server" + std::to_string(i) + ".test";
            info.ServerNames.push_back(address);
            info.Servers.push_back(
                {"Server " + std::to_string(i),
                 address,
                 2628,
                 utf8,
                 {"wn \"WordNet\"", "jargon \"Jargon File\"", "devil \"Devil\""}});
        }
        files.Info2File(info);
    }
};

void BM_AppendToTranscript(benchmark::State& state) {
    Settings settings(1);
    lexon::TForm1 form(settings.files, settings.folder.path());
    form.show();
    QApplication::processEvents();
    const std::string line(78, 'x');
    std::string text;
    while (text.size() < (static_cast<std::size_t>(state.range(0)) << 20))
        text += line + "\r\n";
    form.SetTranscriptText(text);
    std::string piece;
    while (piece.size() < 2048)
        piece += line + "\r\n";
    piece.resize(2048);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            state.PauseTiming();
            form.SetTranscriptText("");
            QApplication::processEvents();
            state.ResumeTiming();
        }
        form.AppendTranscript(piece);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AppendToTranscript)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_EmptyMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_EmptyMainWindow)->Unit(benchmark::kMillisecond);

void BM_MainWindowWith200Servers(benchmark::State& state) {
    Settings settings(200);
    for (auto _ : state) {
        lexon::TForm1 form(settings.files, settings.folder.path());
        form.show();
        form.activateWindow();  // the first activation runs the activation sequence
        QApplication::processEvents();
        if (form.SRVs->count() != 200)
            state.SkipWithError("the window was not activated");
    }
}
BENCHMARK(BM_MainWindowWith200Servers)->Unit(benchmark::kMillisecond);

// Runs the event loop until `done`; returns the longest time in milliseconds that
// the loop was kept from its events, which is how long a key press would have waited.
template <typename Done>
double SpinUntil(Done done) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start();
    while (!done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<double>(std::max(longest, clock.elapsed() - last));
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Points the first server at a loopback port.
void ServeFrom(std::uint16_t port, bool utf8 = false) {
    lexon::CurrentInfo.Servers.at(0) = {"Test", "127.0.0.1", port, utf8, {}};
}

struct Shown {
    double ms = 0;
    double pauseMs = 0;
};

// Plain server text through the client into the window: from Connect until every
// byte is shown, the connection closed again and the transcript painted.
Shown ShowServerText(lexon::TForm1& form, const std::string& bytes) {
    LoopbackServer server([&bytes](int fd) { SendAll(fd, bytes); });
    ServeFrom(server.port());
    form.SetTranscriptText("");
    QApplication::processEvents();
    const auto shown = static_cast<int>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return c != '\r'; }));
    const auto begin = std::chrono::steady_clock::now();
    form.Client().Button1Click();
    const int target = form.Memo1->document()->characterCount() + shown;
    Shown result;
    result.pauseMs = SpinUntil([&] { return form.Memo1->document()->characterCount() >= target; });
    form.Client().Button1Click();
    form.Memo1->viewport()->repaint();
    result.ms = Milliseconds(std::chrono::steady_clock::now() - begin);
    return result;
}

void BM_LongLineAgainstLines(benchmark::State& state) {
    Settings settings(1);
    lexon::TForm1 form(settings.files, settings.folder.path());
    form.show();
    QApplication::processEvents();
    const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
    const std::string longLine(size, 'x');
    std::string lines;
    lines.reserve(size);
    while (lines.size() + 80 <= size)
        lines += std::string(78, 'x') + "\r\n";
    lines.resize(size, 'x');
    Shown asLong, asLines;
    for (auto _ : state) {
        asLong = ShowServerText(form, longLine);
        asLines = ShowServerText(form, lines);
    }
    state.counters["long_ms"] = asLong.ms;
    state.counters["lines_ms"] = asLines.ms;
    state.counters["ratio"] = asLines.ms > 0 ? asLong.ms / asLines.ms : 0;
    state.counters["long_pause_ms"] = asLong.pauseMs;
    state.counters["lines_pause_ms"] = asLines.pauseMs;
}
BENCHMARK(BM_LongLineAgainstLines)->Arg(8)->Arg(14)->Iterations(1)->Unit(benchmark::kMillisecond);

// A definition of about 10 MiB in lines of some 70 characters, as the server sends
// it, and the text that the transcript shows of it.
struct Definition {
    std::string reply;
    std::string body;  // the lines as shown, LF-separated
};

// `mixed`: the lines are UTF-8 of many scripts, as a UTF-8 server sends a
// multilingual dictionary: French with IPA, Greek, Russian, Japanese, typographic
// quotes, an emoji.
Definition TenMiBDefinition(bool mixed = false) {
    Definition d;
    d.reply = "150 1 definitions retrieved\r\n";
    for (int i = 0; d.body.size() < (10u << 20); ++i) {
        std::string line = mixed ? "  garçon /gaʀsɔ̃/ " + std::to_string(i) +
                                       ": “λόγος” – слово, 言葉 (ことば) 😀 cœur /kœʁ/"
                                 : "  apple, sense " + std::to_string(i) +
                                       ": fruit with {red} or yellow or green skin";
        if (i % 20 == 0)
            line = "151 \"apple\" wn \"WordNet\"";
        else if (i % 20 == 19)
            line = ".";
        d.reply += line + "\r\n";
        d.body += line + "\n";
    }
    d.reply += ".\r\n250 ok [d/m/c = 1/0/20; 0.000r 0.000u 0.000s]\r\n";
    return d;
}

// A field of /proc/self/status, in KiB.
long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == field) {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

long ResidentKiB() {
    return StatusKiB("VmRSS:");
}

// The resident memory that the process allocated itself, without the mapped files
// (libraries, fonts) that come and go with the system's page cache.
long AllocatedKiB() {
    return StatusKiB("RssAnon:");
}

// Gives the memory that earlier work freed back to the system, so that a child's
// growth counts only what comes after.
void SettleHeap() {
    ::malloc_trim(0);
}

// Runs the event loop for a while, so that what the window does once idle is done.
void SettleEvents() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

using lexon::bench::ChildFigures;
using lexon::bench::RunChild;

std::vector<ChildFigures> RunChildren(const char* what, int runs) {
    std::vector<ChildFigures> figures;
    for (int i = 0; i < runs; ++i)
        figures.push_back(RunChild(what));
    return figures;
}

template <typename Field>
double Median(const std::vector<ChildFigures>& figures, Field field) {
    std::vector<long> values;
    for (const ChildFigures& f : figures)
        values.push_back(f.*field);
    std::sort(values.begin(), values.end());
    return static_cast<double>(values[values.size() / 2]);
}

template <typename Field>
double MedianOf(const char* what, int runs, Field field) {
    return Median(RunChildren(what, runs), field);
}

void BM_StartUpInFreshProcess(benchmark::State& state) {
    double empty = 0, main = 0;
    for (auto _ : state) {
        empty = MedianOf("empty", 11, &ChildFigures::micros);
        main = MedianOf("main200", 11, &ChildFigures::micros);
    }
    state.counters["empty_ms"] = empty / 1000;
    state.counters["main_ms"] = main / 1000;
    state.counters["ratio"] = empty > 0 ? main / empty : 0;
}
BENCHMARK(BM_StartUpInFreshProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ResidentSize(benchmark::State& state) {
    double empty = 0, main = 0;
    for (auto _ : state) {
        empty = MedianOf("empty", 3, &ChildFigures::kib);
        main = MedianOf("main", 3, &ChildFigures::kib);
    }
    state.counters["empty_KiB"] = empty;
    state.counters["main_KiB"] = main;
    state.counters["ratio"] = empty > 0 ? main / empty : 0;
}
BENCHMARK(BM_ResidentSize)->Iterations(1)->Unit(benchmark::kMillisecond);

// A fresh process: the window shown and activated, events settled; prints its
// resident size and the time since main() began. Preparing the settings folder is
// the benchmark's work, not the program's, and is left out of the time.
int RunAsChild(const std::string& what, std::chrono::steady_clock::time_point start) {
    using Clock = std::chrono::steady_clock;
    const auto prepareBegin = Clock::now();
    std::optional<Settings> settings;
    if (what != "empty")
        settings.emplace(what == "main200" ? 200 : 2);
    const auto preparing = Clock::now() - prepareBegin;

    std::optional<QMainWindow> empty;
    std::optional<lexon::TForm1> form;
    if (what == "empty") {
        empty.emplace();
        empty->show();
        empty->activateWindow();
    } else {
        form.emplace(settings->files, settings->folder.path());
        form->show();
        form->activateWindow();
    }
    QApplication::processEvents();
    const auto elapsed = Clock::now() - start - preparing;
    std::printf(
        "%ld %ld\n", ResidentKiB(),
        static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()));
    return 0;
}

// A fresh process that shows the 10 MiB definition: in the window, looked up from a
// loopback server (with "-hidden", with the protocol lines hidden), or in a bare
// QPlainTextEdit given the same text. Prints the memory the text added and the time
// from Send (or from the insertion) until it is painted.
int ShowDefinitionAsChild(std::string what) {
    const bool mixed = what.starts_with("mixed-");
    if (mixed)
        what.erase(0, 6);
    const bool hidden = what.ends_with("-hidden");
    if (hidden)
        what.erase(what.size() - 7);
    const Definition definition = TenMiBDefinition(mixed);
    long before = 0;
    double ms = 0;
    if (what == "bare" || what == "bare-bytes") {
        const bool fromBytes = what == "bare-bytes";
        QPlainTextEdit edit;
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.resize(523, 281);
        edit.show();
        QApplication::processEvents();
        SettleHeap();
        before = AllocatedKiB();
        {
            const auto converting = std::chrono::steady_clock::now();
            const QString text =
                mixed ? QString::fromUtf8(definition.body) : QString::fromLatin1(definition.body);
            const auto begin = fromBytes ? converting : std::chrono::steady_clock::now();
            QTextCursor cursor(edit.document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(text);
            edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
            edit.viewport()->repaint();
            ms = Milliseconds(std::chrono::steady_clock::now() - begin);
        }
        SettleEvents();
        SettleHeap();
        std::printf("%ld %ld\n", AllocatedKiB() - before, static_cast<long>(ms * 1000));
        return 0;  // while the widget still holds the text
    } else {
        Settings settings(1, mixed);
        lexon::TForm1 form(settings.files, settings.folder.path());
        form.show();
        QApplication::processEvents();
        LoopbackServer server([&definition](int fd) {
            if (GreetAndAwaitCommand(fd, "220 test server\r\n"))
                SendAll(fd, definition.reply);
        });
        ServeFrom(server.port(), mixed);
        form.ShowProtocolLines(!hidden);
        form.Client().Button1Click();
        SpinUntil([&] { return form.Memo1->toPlainText().contains("220 "); });
        form.Edit1->setText("apple");
        SettleHeap();
        before = AllocatedKiB();
        const auto begin = std::chrono::steady_clock::now();
        form.Client().Button2Click();
        SpinUntil([&] { return form.Client().CommandState() == lexon::Awaited::Plain; });
        form.Memo1->viewport()->repaint();
        ms = Milliseconds(std::chrono::steady_clock::now() - begin);
        // The figures count only when the text shows as the server meant it.
        if (mixed && !form.Memo1->toPlainText().contains(QString::fromUtf8("“λόγος” – слово")))
            return 1;
        if (hidden && form.Memo1->document()->lastBlock().previous().isVisible())
            return 1;
        SettleEvents();
        SettleHeap();
        std::printf("%ld %ld\n", AllocatedKiB() - before, static_cast<long>(ms * 1000));
        return 0;  // before the window and the server go
    }
}

void BM_TenMiBDefinitionAgainstBareWidget(benchmark::State& state) {
    double bareMs = 0, bareFromBytesMs = 0, windowMs = 0, bareKiB = 0, windowKiB = 0;
    for (auto _ : state) {
        const std::vector<ChildFigures> bare = RunChildren("definition-bare", 5);
        const std::vector<ChildFigures> window = RunChildren("definition-window", 5);
        bareFromBytesMs =
            Median(RunChildren("definition-bare-bytes", 5), &ChildFigures::micros) / 1000;
        bareMs = Median(bare, &ChildFigures::micros) / 1000;
        windowMs = Median(window, &ChildFigures::micros) / 1000;
        bareKiB = Median(bare, &ChildFigures::kib);
        windowKiB = Median(window, &ChildFigures::kib);
    }
    const double bytes = static_cast<double>(TenMiBDefinition().body.size());
    state.counters["bare_ms"] = bareMs;
    state.counters["window_ms"] = windowMs;
    state.counters["time_ratio"] = bareMs > 0 ? windowMs / bareMs : 0;
    state.counters["bare_from_bytes_ms"] = bareFromBytesMs;
    state.counters["time_ratio_from_bytes"] = bareFromBytesMs > 0 ? windowMs / bareFromBytesMs : 0;
    state.counters["bare_bytes_per_byte"] = bareKiB * 1024 / bytes;
    state.counters["window_bytes_per_byte"] = windowKiB * 1024 / bytes;
    state.counters["memory_ratio"] = bareKiB > 0 ? windowKiB / bareKiB : 0;
}
BENCHMARK(BM_TenMiBDefinitionAgainstBareWidget)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same in turns with the bare widget given the reply's bytes, so that a change in
// the machine's load weighs on both; the ratio is the median of the pairs'. Arg 1: a
// definition in many scripts from a UTF-8 server, which the bare widget converts with
// QString::fromUtf8; arg 0: the ASCII one from a server of the code page, for
// comparison.
void BM_TenMiBDefinitionInTurnsWithBareWidget(benchmark::State& state) {
    const std::string prefix = state.range(0) == 1 ? "definition-mixed-" : "definition-";
    std::vector<ChildFigures> bare, window;
    std::vector<ChildFigures> ratios;  // in thousandths, in `micros`
    for (auto _ : state) {
        for (int i = 0; i < 7; ++i) {
            bare.push_back(RunChild((prefix + "bare-bytes").c_str()));
            window.push_back(RunChild((prefix + "window").c_str()));
            if (bare.back().micros > 0)
                ratios.push_back({0, window.back().micros * 1000 / bare.back().micros});
        }
    }
    state.counters["bare_from_bytes_ms"] = Median(bare, &ChildFigures::micros) / 1000;
    state.counters["window_ms"] = Median(window, &ChildFigures::micros) / 1000;
    state.counters["time_ratio_from_bytes"] =
        ratios.empty() ? 0 : Median(ratios, &ChildFigures::micros) / 1000;
}
BENCHMARK(BM_TenMiBDefinitionInTurnsWithBareWidget)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The definition with the protocol lines hidden, in turns with it shown; the ratio is
// the median of the pairs'.
void BM_TenMiBDefinitionWithProtocolLinesHidden(benchmark::State& state) {
    std::vector<ChildFigures> shown, hidden;
    std::vector<ChildFigures> ratios;  // in thousandths, in `micros`
    for (auto _ : state) {
        for (int i = 0; i < 7; ++i) {
            shown.push_back(RunChild("definition-window"));
            hidden.push_back(RunChild("definition-window-hidden"));
            if (shown.back().micros > 0)
                ratios.push_back({0, hidden.back().micros * 1000 / shown.back().micros});
        }
    }
    state.counters["shown_ms"] = Median(shown, &ChildFigures::micros) / 1000;
    state.counters["hidden_ms"] = Median(hidden, &ChildFigures::micros) / 1000;
    state.counters["time_ratio"] =
        ratios.empty() ? 0 : Median(ratios, &ChildFigures::micros) / 1000;
}
BENCHMARK(BM_TenMiBDefinitionWithProtocolLinesHidden)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FindInSixteenMiB(benchmark::State& state) {
    Settings settings(1);
    lexon::TForm1 form(settings.files, settings.folder.path());
    form.show();
    QApplication::processEvents();
    std::string text;
    for (int i = 0; text.size() < (16u << 20); ++i)
        text += "  pear, sense " + std::to_string(i) + ": fruit with {red} or yellow skin\r\n";
    text += "the last line\r\n";
    double showMs = 0, findMs = 0;
    int count = 0;
    for (auto _ : state) {
        form.SetTranscriptText("");
        form.Find().Close();
        QApplication::processEvents();
        auto begin = std::chrono::steady_clock::now();
        // In pieces of about 1 MiB, as replies come: the transcript keeps what its
        // limits allow of them.
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t lineEnd = text.find('\n', at + (1u << 20));
            const std::size_t end = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
            form.AppendTranscript(text.substr(at, end - at));
            at = end;
        }
        form.Memo1->viewport()->repaint();
        showMs = Milliseconds(std::chrono::steady_clock::now() - begin);
        form.Find().Open();
        QApplication::processEvents();
        begin = std::chrono::steady_clock::now();
        form.Find().Field()->setText("yellow");
        form.Memo1->viewport()->repaint();
        findMs = Milliseconds(std::chrono::steady_clock::now() - begin);
        count = form.Find().Count()->text().section(' ', 2).toInt();
    }
    state.counters["show_ms"] = showMs;
    state.counters["find_ms"] = findMs;
    state.counters["matches"] = count;
    state.counters["ratio"] = showMs > 0 ? findMs / showMs : 0;
}
BENCHMARK(BM_FindInSixteenMiB)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    lexon::ApplyProgramLook();
    if (argc == 2 && std::strncmp(argv[1], "--child=definition-", 19) == 0)
        return ShowDefinitionAsChild(argv[1] + 19);
    if (argc == 2 && std::strncmp(argv[1], "--child=", 8) == 0)
        return RunAsChild(argv[1] + 8, start);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
