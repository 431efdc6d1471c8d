// Floods from a misbehaving server, against the real main window on the offscreen
// platform. For each shape of line (empty lines, 3-byte lines, long lines) and each
// way it reaches the window (plain text without end; a definition or a database list
// that completes just under its budgets; one without end), a fresh process of this
// program connects the window to a loopback server that sends the flood, and reports:
// - peak_MB: the process's peak resident size (VmHWM), in MB; at most 300 is the aim;
// - answer_ms: the longest time a key press waited for the window while the flood
//   ran, at most 1000 being the aim. The key presses come from another thread every
//   50 ms, posted to the input line as the platform posts its input events.
// A completion reply of 20 words of 1 MiB: how much the process grows, and the
// longest wait of a key press (at most 100 MB and 100 ms are the aims).
// And a 16 MiB definition arriving on a full transcript (16 MiB of lines that hold the
// word looked for), once with the find bar open on that word and once with it
// closed, each in a fresh process: the time from the look-up until the reply is
// shown (and, with the bar open, counted), their ratio (at most 1.2 is the aim), and
// the longest wait of a key press meanwhile (at most 1000 ms).
// Run by `make bench`, or alone: build/release/bench/bench_flood_qt.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDevice>
#include <QKeyEvent>
#include <QListWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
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
using lexon::bench::SendAll;

using Clock = std::chrono::steady_clock;

enum class Way { Plain, Reply, EndlessReply, List, EndlessList };

struct Shape {
    const char* name;
    std::string line;  // one line of the flood; a long line without end as plain text
};

const Shape kShapes[] = {
    {"empty_lines", "\r\n"},
    {"3_byte_lines", "a\r\n"},
    {"long_lines", std::string(65534, 'x') + "\r\n"},
};

const struct {
    const char* name;
    Way way;
} kWays[] = {
    {"plain", Way::Plain},
    {"reply", Way::Reply},
    {"endless_reply", Way::EndlessReply},
    {"list", Way::List},
    {"endless_list", Way::EndlessList},
};

// How long an endless flood runs before the window disconnects.
constexpr auto kFloodTime = std::chrono::seconds(10);

// What the server sends after the command: a head, then lines until `bytes` or
// `lines` would be passed (never, for an endless flood), then a tail.
struct Flood {
    std::string head;
    std::string line;
    std::size_t bytes = SIZE_MAX;
    std::size_t lines = SIZE_MAX;
    std::string tail;
};

Flood FloodFor(Way way, const Shape& shape) {
    const lexon::Budgets budgets;
    // Under the budgets by a little: the head, the dot line and the completion count.
    constexpr std::size_t kBytesMargin = 128 << 10;
    constexpr std::size_t kLinesMargin = 16;
    Flood flood;
    flood.line = shape.line;
    switch (way) {
        case Way::Plain:
            if (shape.line.size() > 4096)
                flood.line.resize(flood.line.size() - 2);  // one line without end
            break;
        case Way::Reply:
            flood.bytes = budgets.reply - kBytesMargin;
            flood.lines = budgets.replyLines - kLinesMargin;
            flood.tail = ".\r\n250 ok\r\n";
            [[fallthrough]];
        case Way::EndlessReply:
            flood.head = "150 1 definitions retrieved\r\n151 \"x\" db \"A database\"\r\n";
            break;
        case Way::List:
            flood.bytes = budgets.list - kBytesMargin;
            flood.lines = budgets.listLines - kLinesMargin;
            flood.tail = ".\r\n250 ok\r\n";
            [[fallthrough]];
        case Way::EndlessList:
            flood.head = "110 65536 databases present\r\n";
            break;
    }
    return flood;
}

// What the flood server does on its connection: it greets, waits for the command
// line, then sends the flood until it is done or the client closes.
void ServeFlood(int fd, const Flood& flood) {
    if (!GreetAndAwaitCommand(fd, "220 flood server\r\n"))
        return;
    const std::size_t perBlock = std::max<std::size_t>(1, (64 << 10) / flood.line.size());
    std::string block;
    for (std::size_t i = 0; i < perBlock; ++i)
        block += flood.line;
    std::size_t bytes = 0, lines = 0;
    bool open = SendAll(fd, flood.head);
    while (open && bytes + block.size() <= flood.bytes && lines + perBlock <= flood.lines) {
        open = SendAll(fd, block);
        bytes += block.size();
        lines += perBlock;
    }
    while (open && bytes + flood.line.size() <= flood.bytes && lines + 1 <= flood.lines) {
        open = SendAll(fd, flood.line);
        bytes += flood.line.size();
        ++lines;
    }
    if (open)
        SendAll(fd, flood.tail);
}

// Key presses posted to the input line from another thread; records how long each
// waited until the input line had it.
class KeyProbe : public QObject {
  public:
    explicit KeyProbe(QWidget* target) : target_(target) {
        target_->installEventFilter(this);
        // A key event names its device, which is made once, on the GUI thread.
        QInputDevice::primaryKeyboard();
        thread_ = std::thread([this] {
            while (!stop_) {
                {
                    std::lock_guard lock(mutex_);
                    posted_.push_back(Clock::now());
                }
                QCoreApplication::postEvent(
                    target_, new QKeyEvent(QEvent::KeyPress, Qt::Key_F13, Qt::NoModifier));
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    ~KeyProbe() override { Stop(); }

    void Stop() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    // The longest wait of a key press, those still waiting included.
    double LongestMs() {
        std::lock_guard lock(mutex_);
        double longest = longestMs_;
        for (std::size_t i = answered_; i < posted_.size(); ++i)
            longest = std::max(longest, Ms(Clock::now() - posted_[i]));
        return longest;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F13) {
            std::lock_guard lock(mutex_);
            if (answered_ < posted_.size())
                longestMs_ = std::max(longestMs_, Ms(Clock::now() - posted_[answered_++]));
            return true;
        }
        return false;
    }

  private:
    static double Ms(Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    }

    QWidget* target_;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::vector<Clock::time_point> posted_;
    std::size_t answered_ = 0;
    double longestMs_ = 0;
};

long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

void Spin(const std::function<bool()>& done, Clock::duration limit) {
    const auto end = Clock::now() + limit;
    while (!done() && Clock::now() < end)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// A window in a settings folder of its own whose one server is a loopback server
// that sends `flood` after the first command, shown and filled with that server.
struct FloodedWindow {
    lexon::test::TempDir folder;
    lexon::test::SilentNotifier notifier;
    lexon::PasswordProtector protector{folder / "key"};
    lexon::SettingsFiles files{folder.path(), notifier, protector};
    lexon::bench::LoopbackServer server;
    std::optional<lexon::TForm1> form;

    explicit FloodedWindow(const Flood& flood)
        : FloodedWindow([&flood](int fd) { ServeFlood(fd, flood); }) {}
    explicit FloodedWindow(std::function<void(int)> serve) : server(std::move(serve)) {
        std::filesystem::create_directories(folder / "servers");
        std::filesystem::copy_file(std::filesystem::path(LEXON_SOURCE_DIR) / "data" / "utf8.ini",
                                   folder / "utf8.ini");
        lexon::WholeInfo info;
        info.Proxy.ProxyType = "NONE";
        info.ServerNames = {"127.0.0.1"};
        info.Servers = {{"Flood", "127.0.0.1", server.port(), false, {}}};
        files.Info2File(info);
        form.emplace(files, folder.path());
        form->show();
        form->activateWindow();
        Spin([this] { return form->SRVs->count() == 1; }, std::chrono::seconds(5));
    }
};

// A fresh process: the window, a server that floods it, the key probe. Prints the
// peak resident size in KiB and the longest wait of a key press in microseconds.
int FloodAsChild(const Shape& shape, Way way) {
    const Flood flood = FloodFor(way, shape);
    FloodedWindow window(flood);
    lexon::TForm1& form = *window.form;
    form.Client().Button1Click();
    Spin([&] { return form.TranscriptText().find("220 ") != std::string::npos; },
         std::chrono::seconds(5));

    KeyProbe probe(form.Edit1);
    if (way == Way::List || way == Way::EndlessList) {
        form.Client().DefDBClick();
    } else {
        form.Edit1->setText(way == Way::Plain ? "!FLOOD" : "x");
        form.Client().Button2Click();
    }
    if (way == Way::Plain) {
        Spin([] { return false; }, kFloodTime);
    } else {
        Spin([&] { return form.Client().CommandState() == lexon::Awaited::Plain; }, kFloodTime);
        Spin([] { return false; }, std::chrono::seconds(1));  // what the window does after
    }
    probe.Stop();
    const double waitedMs = probe.LongestMs();
    form.Client().DropConnection();
    std::printf("%ld %ld\n", PeakResidentKiB(), static_cast<long>(waitedMs * 1000));
    return 0;
}

// The find bar: a fresh process fills the transcript, opens the bar on "yellow" or
// leaves it closed, and looks up a word whose 16 MiB definition holds it on every
// line. Prints the time until the reply was shown, the longest wait of a key press
// and the time until the bar had counted the matches, in microseconds.
int ReplyWithFindBarAsChild(bool open) {
    Flood flood;
    flood.head = "150 1 definitions retrieved\r\n151 \"pear\" db \"A database\"\r\n";
    flood.line = "  pear, a fruit with red or yellow skin, and a word in every line\r\n";
    flood.bytes = 16 << 20;
    flood.tail = ".\r\n250 ok\r\n";
    FloodedWindow window(flood);
    lexon::TForm1& form = *window.form;
    // A full transcript: it keeps 16 MiB, so what comes next drops as much.
    std::string piece;
    for (int i = 0; piece.size() < (1u << 20); ++i)
        piece += "  line " + std::to_string(i) + ": a yellow skin\r\n";
    for (int i = 0; i < 17; ++i)
        form.AppendTranscript(piece);
    if (open) {
        form.Find().Open();
        form.Find().Field()->setText("yellow");
    }
    form.Client().Button1Click();
    Spin([&] { return form.TranscriptText().ends_with("220 flood server\r\n \r\n"); },
         std::chrono::seconds(5));
    Spin([] { return false; }, std::chrono::milliseconds(500));
    const QString counted = form.Find().Count()->text();

    KeyProbe probe(form.Edit1);
    const auto begin = Clock::now();
    form.Edit1->setText("pear");
    form.Client().Button2Click();
    Spin([&] { return form.Client().CommandState() == lexon::Awaited::Plain; },
         std::chrono::seconds(60));
    QApplication::processEvents();
    form.Memo1->viewport()->repaint();
    const auto shown = Clock::now() - begin;
    // With the bar open, the count follows once the text has settled.
    if (open)
        Spin([&] { return form.Find().Count()->text() != counted; }, std::chrono::seconds(60));
    const auto counted_at = Clock::now() - begin;
    Spin([] { return false; }, std::chrono::milliseconds(500));  // what the window does after
    probe.Stop();
    form.Client().DropConnection();
    const auto us = [](Clock::duration d) {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
    };
    std::printf("%ld %ld %ld\n", us(shown), static_cast<long>(probe.LongestMs() * 1000),
                us(counted_at));
    return 0;
}

// A completion reply of 20 words of 1 MiB each, then one of a usual size: a fresh
// process connects the window, types "lexi" into its input line and waits until the
// list offers that word. Prints the peak resident size at the end, the longest wait
// of a key press and the peak resident size before the typing, in KiB and
// microseconds.
int CompletionFloodAsChild() {
    FloodedWindow window([](int fd) {
        if (!GreetAndAwaitCommand(fd, "220 flood server\r\n") ||
            !GreetAndAwaitCommand(fd,
                                  "111 1 strategies available\r\nprefix \"Match "
                                  "prefixes\"\r\n.\r\n250 ok\r\n"))
            return;
        std::string reply = "152 21 matches found\r\n";
        for (int i = 0; i < 20; ++i)
            reply += "db \"lexi" + std::string(1 << 20, static_cast<char>('a' + i)) + "\"\r\n";
        SendAll(fd, reply + "db \"lexicon\"\r\n.\r\n250 ok\r\n");
    });
    lexon::TForm1& form = *window.form;
    form.Client().Button1Click();
    Spin([&] { return form.TranscriptText().find("220 ") != std::string::npos; },
         std::chrono::seconds(5));
    const long before = PeakResidentKiB();
    KeyProbe probe(form.Edit1);
    for (const char c : std::string("lexi")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(c));
        QApplication::sendEvent(form.Edit1, &key);
    }
    QListWidget* list = form.Completions().List();
    Spin([list] { return list->isVisible() && list->count() > 0; }, std::chrono::seconds(30));
    Spin([] { return false; }, std::chrono::milliseconds(500));  // what the window does after
    probe.Stop();
    form.Client().DropConnection();
    std::printf("%ld %ld %ld\n", PeakResidentKiB(), static_cast<long>(probe.LongestMs() * 1000),
                before);
    return 0;
}

using lexon::bench::ChildFigures;
using lexon::bench::RunChild;

// The child's figures: the peak resident size after and before the completion reply,
// and the longest wait of a key press meanwhile.
void BM_CompletionFlood(benchmark::State& state) {
    ChildFigures figures;
    for (auto _ : state)
        figures = RunChild("completion");
    if (figures.kib == 0) {
        state.SkipWithError("the child printed nothing");
        return;
    }
    const double grownMB = static_cast<double>(figures.kib - figures.moreMicros) * 1024 / 1e6;
    const double answerMs = static_cast<double>(figures.micros) / 1000;
    state.counters["grown_MB"] = grownMB;
    state.counters["answer_ms"] = answerMs;
    state.counters["within"] = grownMB <= 100 && answerMs <= 100 ? 1 : 0;
}

// The child's figures are times here: until the reply was shown, the longest wait of a
// key press, and until the find bar had counted the matches.
void BM_ReplyWithFindBar(benchmark::State& state) {
    ChildFigures closed, open;
    for (auto _ : state) {
        closed = RunChild("find/closed");
        open = RunChild("find/open");
    }
    if (closed.kib == 0 || open.kib == 0) {
        state.SkipWithError("a child printed nothing");
        return;
    }
    const double closedMs = static_cast<double>(closed.kib) / 1000;
    const double openMs = static_cast<double>(open.kib) / 1000;
    const double answerClosedMs = static_cast<double>(closed.micros) / 1000;
    const double answerOpenMs = static_cast<double>(open.micros) / 1000;
    state.counters["closed_ms"] = closedMs;
    state.counters["open_ms"] = openMs;
    state.counters["ratio"] = openMs / closedMs;
    state.counters["answer_closed_ms"] = answerClosedMs;
    state.counters["answer_open_ms"] = answerOpenMs;
    state.counters["counted_ms"] = static_cast<double>(open.moreMicros) / 1000;
    state.counters["within"] = openMs / closedMs <= 1.2 && answerOpenMs <= 1000 ? 1 : 0;
}

void BM_Flood(benchmark::State& state, const std::string& what) {
    ChildFigures figures;
    for (auto _ : state)
        figures = RunChild(what);
    if (figures.kib == 0) {
        state.SkipWithError("the child printed nothing");
        return;
    }
    const double peakMB = static_cast<double>(figures.kib) * 1024 / 1e6;
    const double answerMs = static_cast<double>(figures.micros) / 1000;
    state.counters["peak_MB"] = peakMB;
    state.counters["answer_ms"] = answerMs;
    state.counters["within"] = peakMB <= 300 && answerMs <= 1000 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    lexon::ApplyProgramLook();
    if (argc == 2 && std::strcmp(argv[1], "--child=completion") == 0)
        return CompletionFloodAsChild();
    if (argc == 2 && std::strncmp(argv[1], "--child=find/", 13) == 0)
        return ReplyWithFindBarAsChild(std::strcmp(argv[1] + 13, "open") == 0);
    if (argc == 2 && std::strncmp(argv[1], "--child=", 8) == 0) {
        const std::string what = argv[1] + 8;
        for (const Shape& shape : kShapes)
            for (const auto& way : kWays)
                if (what == std::string(shape.name) + "/" + way.name)
                    return FloodAsChild(shape, way.way);
        return 2;
    }
    for (const Shape& shape : kShapes)
        for (const auto& way : kWays) {
            const std::string what = std::string(shape.name) + "/" + way.name;
            benchmark::RegisterBenchmark(("BM_Flood/" + what).c_str(), BM_Flood, what)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    benchmark::RegisterBenchmark("BM_ReplyWithFindBar", BM_ReplyWithFindBar)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CompletionFlood", BM_CompletionFlood)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
