// Start-up and hand-off, as a user meets them, against the test dictd: the program is
// started as a process (a portable copy whose settings point at the dictd) on the
// offscreen platform. Compare within one run:
//   BM_HandOffToRunningWindow  `lexon dict://...` started while the window (in this
//                              process) runs: from exec to the definition shown,
//                              against BM_ColdStartToIdle (target: <= 0.5x);
//   BM_ColdStartToIdleWithMemory/AsOpened  the same with 1,000 words in history.txt
//                              and the view.ini that the window writes, against
//                              BM_ColdStartToIdle (target: <= 1.05x); /Larger with
//                              that window grown to 1000x700 and its text zoomed in;
//                              BM_ReadMemory what reading that memory takes within;
//   BM_ColdLookUp              `lexon WORD` from exec to the definition shown, against
//                              BM_ColdStartToIdle + BM_LookUpFromIdle (target: <= 1.2x);
//   BM_ColdStartInLocale/German  start to idle with the German translation loaded,
//                              against BM_ColdStartInLocale/C, where the texts are the
//                              program's own and no translation is loaded
//                              (target: <= 1.05x);
//   BM_LoadTranslation         what loading it costs inside the process: the
//                              program's German texts and Qt's, installed and taken
//                              back, against BM_ColdStartInLocale/C.
// A started window counts as idle once it answers a hand-off; a definition counts as
// shown in a started window once the reply has passed a relay in front of the dictd
// and the window has answered a hand-off after it. The cold starts with a relay or a
// locale are POSIX's own (start_qt_posix.cpp). Built for Windows, the same program
// runs under Wine (`make bench-windows`).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <cstdio>
#include <memory>
#include <string>

#include "base/file_io.h"
#include "portable_copy.h"
#include "settings/files.h"
#include "support/peers.h"
#include "support/silent_notifier.h"
#include "ui/app/requests.h"
#include "ui/app/single_instance.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/transcript_file.h"
#include "ui/main_window/window_memory.h"
#include "ui/qt/translations.h"

namespace {

using lexon::bench::PortableCopy;
using lexon::bench::StartedProcess;

const std::string kSeparator = "-----------------------------";

void BM_ColdStartToIdle(benchmark::State& state) {
    const PortableCopy copy(lexon::test::DictdPort());
    lexon::bench::StartsToIdle(state, copy);
}

void BM_LoadTranslation(benchmark::State& state) {
    for (auto _ : state) {
        lexon::Translations german{QLocale("de_DE")};
        german.InstallInApplication();
        benchmark::DoNotOptimize(german.Loaded());
    }
}

// The window of this process, on the portable copy's settings folder, so that a
// started copy hands its request here.
struct RunningWindow {
    lexon::test::SilentNotifier notifier;
    lexon::PasswordProtector protector;
    lexon::SettingsFiles files;
    lexon::SingleWindow single;
    std::unique_ptr<lexon::TForm1> form;

    explicit RunningWindow(const PortableCopy& copy)
        : protector(copy.Folder() / "key"),
          files(copy.Folder(), notifier, protector),
          single(copy.Folder()),
          form(std::make_unique<lexon::TForm1>(files, copy.Folder())) {
        form->show();
        lexon::ServeRequests(single, *form, lexon::Request{});
        SpinUntil([this] { return form->SRVs->count() > 0; });
    }
    template <typename Done>
    static void SpinUntil(Done done) {
        while (!done())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::size_t Separators() const {
        const std::string text = form->TranscriptText();
        std::size_t count = 0;
        for (std::size_t at = text.find(kSeparator); at != std::string::npos;
             at = text.find(kSeparator, at + 1))
            ++count;
        return count;
    }
};

// The same with what the window keeps between runs: a full history and the view.ini
// that the window writes as it closes (the window as the program opens it, the
// server selected). The larger case then grows that window to 1000x700 and zooms its
// text in, which costs what any larger window costs to lay out and paint.
void BM_ColdStartToIdleWithMemory(benchmark::State& state, bool larger) {
    const PortableCopy copy(lexon::test::DictdPort());
    RunningWindow(copy).form->close();
    std::string view = lexon::ReadWholeFile(copy.Folder() / "view.ini");
    if (view.find("Geometry=") == std::string::npos) {
        state.SkipWithError("the window wrote no view.ini");
        return;
    }
    if (larger)
        view += "Zoom=2\nGeometry=40,30,1000,700\n";
    lexon::SaveTextFile(copy.Folder() / "view.ini", view);
    std::string history;
    for (int i = 0; i < 1000; ++i)
        history += "word" + std::to_string(i) + "\n";
    lexon::SaveTextFile(copy.Folder() / "history.txt", history);
    lexon::bench::StartsToIdle(state, copy);
}

// What reading the memory costs within a start: the view.ini and the 1,000 words of
// the memory case, read and taken apart as the window does.
void BM_ReadMemory(benchmark::State& state) {
    const PortableCopy copy(lexon::test::DictdPort());
    lexon::SaveTextFile(copy.Folder() / "view.ini",
                        "Zoom=0\nServer=127.0.0.1\nGeometry=132,218,539,367\nMaximized=0\n");
    std::string history;
    for (int i = 0; i < 1000; ++i)
        history += "word" + std::to_string(i) + "\n";
    lexon::SaveTextFile(copy.Folder() / "history.txt", history);
    for (auto _ : state) {
        lexon::WindowMemory memory(nullptr, copy.Folder(), -8, 8);
        benchmark::DoNotOptimize(memory.LoadHistory());
    }
}

void BM_HandOffToRunningWindow(benchmark::State& state) {
    const PortableCopy copy(lexon::test::DictdPort());
    RunningWindow window(copy);
    const std::string link =
        "dict://127.0.0.1:" + std::to_string(lexon::test::DictdPort()) + "/d:apple";
    // A window in use: connected by an earlier look-up.
    lexon::CarryOut(*window.form, {lexon::Request::Kind::Word, "apple"});
    RunningWindow::SpinUntil([&] { return window.Separators() > 0; });
    window.form->SetTranscriptText("");
    for (auto _ : state) {
        const std::size_t before = window.Separators();
        const std::unique_ptr<StartedProcess> started = copy.Start({link});
        RunningWindow::SpinUntil([&] { return window.Separators() > before; });
        state.PauseTiming();
        // The started copy ends once this window has answered it.
        while (!started->Ended())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        window.form->SetTranscriptText("");
        state.ResumeTiming();
    }
}

// One look-up typed into an idle window: it connects, waits for the greeting, sends
// the word and shows the definition.
void BM_LookUpFromIdle(benchmark::State& state) {
    const PortableCopy copy(lexon::test::DictdPort());
    RunningWindow window(copy);
    for (auto _ : state) {
        const std::size_t before = window.Separators();
        window.form->Edit1->setText("apple");
        window.form->Client().Button2Click();
        RunningWindow::SpinUntil([&] { return window.Separators() > before; });
        state.PauseTiming();
        window.form->Client().DropConnection();
        window.form->SetTranscriptText("");
        state.ResumeTiming();
    }
}

// Starts vary by some 5% from one run of ten to the next: the cases compared within
// 5% take many runs, and are best run with --benchmark_enable_random_interleaving.
BENCHMARK(BM_ColdStartToIdle)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(15);
BENCHMARK(BM_LoadTranslation)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ColdStartToIdleWithMemory, AsOpened, false)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(15);
BENCHMARK_CAPTURE(BM_ColdStartToIdleWithMemory, Larger, true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5);
BENCHMARK(BM_ReadMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandOffToRunningWindow)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LookUpFromIdle)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (lexon::test::DictdPort() == 0) {
        std::fprintf(stderr, "%s\n", lexon::test::kDictdNotRunning);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
