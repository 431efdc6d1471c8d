// The main window on the offscreen platform, against an empty QMainWindow:
// appending to a 50 MiB transcript against appending to an empty one; start-up
// (constructing the window and running its activation with 200 servers, against
// constructing and showing an empty QMainWindow), both within one process and as a
// fresh process of this program from main() to the idle window; and the resident
// size of each idle window in a fresh process.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "settings/files.h"
#include "support/silent_notifier.h"
#include "support/temp_dir.h"
#include "ui/look.h"
#include "ui/main_window.h"

namespace {

// A settings folder with `servers` servers of a few databases each.
struct Settings {
    lexon::test::TempDir folder;
    lexon::test::SilentNotifier notifier;
    lexon::PasswordProtector protector{folder / "key"};
    lexon::SettingsFiles files{folder.path(), notifier, protector};

    explicit Settings(int servers) {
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
                 false,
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

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

struct ChildFigures {
    long residentKiB = 0;
    long startUpMicros = 0;
};

// Runs this program again as `--child=<what>` and reads the figures it prints.
ChildFigures RunChild(const char* what) {
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    self[n] = '\0';
    const std::string arg = std::string("--child=") + what;
    int out[2];
    if (::pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char* argv[] = {self, const_cast<char*>(arg.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ChildFigures figures;
    if (spawned == 0) {
        char buffer[128] = {};
        if (::read(out[0], buffer, sizeof buffer - 1) > 0)
            std::sscanf(buffer, "%ld %ld", &figures.residentKiB, &figures.startUpMicros);
        ::waitpid(pid, nullptr, 0);
    }
    ::close(out[0]);
    return figures;
}

template <typename Field>
double MedianOf(const char* what, int runs, Field field) {
    std::vector<long> values;
    for (int i = 0; i < runs; ++i)
        values.push_back(RunChild(what).*field);
    std::sort(values.begin(), values.end());
    return static_cast<double>(values[values.size() / 2]);
}

void BM_StartUpInFreshProcess(benchmark::State& state) {
    double empty = 0, main = 0;
    for (auto _ : state) {
        empty = MedianOf("empty", 11, &ChildFigures::startUpMicros);
        main = MedianOf("main200", 11, &ChildFigures::startUpMicros);
    }
    state.counters["empty_ms"] = empty / 1000;
    state.counters["main_ms"] = main / 1000;
    state.counters["ratio"] = empty > 0 ? main / empty : 0;
}
BENCHMARK(BM_StartUpInFreshProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ResidentSize(benchmark::State& state) {
    double empty = 0, main = 0;
    for (auto _ : state) {
        empty = MedianOf("empty", 3, &ChildFigures::residentKiB);
        main = MedianOf("main", 3, &ChildFigures::residentKiB);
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

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    lexon::ApplyProgramLook();
    if (argc == 2 && std::strncmp(argv[1], "--child=", 8) == 0)
        return RunAsChild(argv[1] + 8, start);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
