// Completion and going back, in the main window on the offscreen platform, against
// the test dictd. Compare within one run:
//   BM_CompletionShown       from the key that ends the typing to the list shown, less
//                            the 150 ms that typing must rest, against
//   BM_BareMatch             the same MATCH's round trip for a minimal POSIX client
//                            that re-arms quick ACKs (target: <= 1.2x);
//   BM_BackOnFullTranscript  Alt+Left on a transcript of 200,000 lines, to the view
//                            painted again (target: within 16 ms), from one reply's
//                            start to the one before: a reply every 50 lines, and two
//                            replies 199,000 lines apart.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <chrono>
#include <filesystem>
#include <string>

#include "bare_dict_client.h"
#include "support/peers.h"
#include "support/silent_notifier.h"
#include "support/temp_dir.h"
#include "ui/main_window/main_window.h"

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
BENCHMARK(BM_CompletionShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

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
