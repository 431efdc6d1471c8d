// The popup at the pointer, against what it is made of, in one run:
//   BM_PopupShown             a call of PopupLookUp to the popup shown on the screen,
//                             before the reply (target: 16 ms);
//   BM_EmptyWindowShown       an empty top-level window made and shown, the cost of
//                             any window coming up;
//   BM_LookUpFromIdle         a word typed into the idle main window to its definition
//                             drawn, connecting first;
//   BM_FirstPopupDrawn        a popup whose connection is not open yet, to its
//                             definition drawn (target: 1.1x BM_LookUpFromIdle plus
//                             BM_EmptyWindowShown);
//   BM_PosixWithQuickAck      the least a client can do on an open connection;
//   BM_SecondPopupDrawn       a popup on the connection held open since the one before
//                             (target: 1.2x BM_PosixWithQuickAck plus
//                             BM_EmptyWindowShown);
//   BM_MainWindowOnOpenConnection  the same word typed into the main window on its open
//                             connection and drawn: what the transcript's widget costs
//                             beyond the floor, in either window;
//   BM_PopupMemory            what the popup's window and connection add to the
//                             allocated memory of an idle window (target: 10 MB).
// Run by `make bench`, which starts the test dictd; compare the medians (real time).
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bare_dict_client.h"
#include "portable_copy.h"
#include "settings/files.h"
#include "support/peers.h"
#include "support/silent_notifier.h"
#include "ui/main_window/main_window.h"
#include "ui/popup/popup_window.h"

namespace {

using lexon::bench::PortableCopy;

const std::string kSeparator = "-----------------------------";

template <typename Done>
void SpinUntil(Done done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// What has been queued is handled, paints included.
void Drain() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool Exposed(const QWidget& widget) {
    return widget.isVisible() && widget.windowHandle() != nullptr &&
           widget.windowHandle()->isExposed();
}

// The main window on the portable copy's settings, idle, its lists filled.
struct IdleWindow {
    lexon::test::SilentNotifier notifier;
    lexon::PasswordProtector protector;
    lexon::SettingsFiles files;
    std::unique_ptr<lexon::TForm1> form;

    explicit IdleWindow(const PortableCopy& copy)
        : protector(copy.Folder() / "key"),
          files(copy.Folder(), notifier, protector),
          form(std::make_unique<lexon::TForm1>(files, copy.Folder())) {
        form->show();
        SpinUntil([this] { return form->SRVs->count() > 0; });
        Drain();
    }
    static bool Complete(const std::string& text) {
        return text.find(kSeparator) != std::string::npos;
    }
    // Looks `word` up in the popup and waits for the definition drawn.
    void PopupAndWait(const char* word) {
        form->PopupLookUp(word);
        SpinUntil([this] { return Complete(form->Popup()->Text()); });
        Drain();
    }
};

void BM_PopupShown(benchmark::State& state) {
    const PortableCopy copy(lexon::test::DictdPort());
    IdleWindow window(copy);
    window.PopupAndWait("apple");
    for (auto _ : state) {
        window.form->PopupLookUp("apple");
        SpinUntil([&] { return Exposed(*window.form->Popup()); });
        state.PauseTiming();
        SpinUntil([&] { return IdleWindow::Complete(window.form->Popup()->Text()); });
        window.form->ClosePopup();
        Drain();
        state.ResumeTiming();
    }
}

void BM_EmptyWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(460, 300);
        window->show();
        SpinUntil([&] { return Exposed(*window); });
        Drain();
        state.PauseTiming();
        window.reset();
        Drain();
        state.ResumeTiming();
    }
}

void BM_LookUpFromIdle(benchmark::State& state) {
    const PortableCopy copy(lexon::test::DictdPort());
    IdleWindow window(copy);
    for (auto _ : state) {
        window.form->Edit1->setText("apple");
        window.form->Client().Button2Click();
        SpinUntil([&] { return IdleWindow::Complete(window.form->TranscriptText()); });
        Drain();
        state.PauseTiming();
        window.form->Client().DropConnection();
        window.form->SetTranscriptText("");
        Drain();
        state.ResumeTiming();
    }
}

// Each time a new window's first popup: the popup and its connection are made anew.
void BM_FirstPopupDrawn(benchmark::State& state) {
    const PortableCopy copy(lexon::test::DictdPort());
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<IdleWindow>(copy);
        state.ResumeTiming();
        window->PopupAndWait("apple");
        state.PauseTiming();
        window.reset();
        Drain();
        state.ResumeTiming();
    }
}

void BM_SecondPopupDrawn(benchmark::State& state) {
    const PortableCopy copy(lexon::test::DictdPort());
    IdleWindow window(copy);
    window.PopupAndWait("apple");
    for (auto _ : state) {
        state.PauseTiming();
        window.form->ClosePopup();
        Drain();
        state.ResumeTiming();
        window.PopupAndWait("apple");
    }
}

void BM_MainWindowOnOpenConnection(benchmark::State& state) {
    const PortableCopy copy(lexon::test::DictdPort());
    IdleWindow window(copy);
    window.form->LookUp("apple");
    SpinUntil([&] { return IdleWindow::Complete(window.form->TranscriptText()); });
    for (auto _ : state) {
        state.PauseTiming();
        window.form->SetTranscriptText("");
        Drain();
        state.ResumeTiming();
        window.form->LookUp("apple");
        SpinUntil([&] { return IdleWindow::Complete(window.form->TranscriptText()); });
        Drain();
    }
}

void BM_PosixWithQuickAck(benchmark::State& state) {
    lexon::bench::BareRoundTrips(state, "DEFINE * apple\r\n", true);
}

long AllocatedKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "RssAnon:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

void BM_PopupMemory(benchmark::State& state) {
    const PortableCopy copy(lexon::test::DictdPort());
    long idle = 0;
    long withPopup = 0;
    for (auto _ : state) {
        IdleWindow window(copy);
        ::malloc_trim(0);
        idle = AllocatedKiB();
        window.PopupAndWait("apple");
        window.form->ClosePopup();
        Drain();
        ::malloc_trim(0);
        withPopup = AllocatedKiB();
    }
    state.counters["idle_KiB"] = static_cast<double>(idle);
    state.counters["added_KiB"] = static_cast<double>(withPopup - idle);
}

BENCHMARK(BM_PopupShown)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EmptyWindowShown)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LookUpFromIdle)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstPopupDrawn)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PosixWithQuickAck)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_SecondPopupDrawn)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MainWindowOnOpenConnection)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_PopupMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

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
