// Start-up and hand-off, as a user meets them, against the test dictd: the program is
// started as a process (a portable copy whose settings point at the dictd) on the
// offscreen platform. Compare within one run:
//   BM_HandOffToRunningWindow  `lexon dict://...` started while the window (in this
//                              process) runs: from exec to the definition shown,
//                              against BM_ColdStartToIdle (target: <= 0.5x);
//   BM_ColdStartToIdleWithMemory/AsOpened  the same with 1,000 words in history.txt
//                              and the view.ini of a first run, against
//                              BM_ColdStartToIdle (target: <= 1.05x); /Larger with
//                              that window grown to 1000x700 and its text zoomed in;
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
// and the window has answered a hand-off after it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/file_io.h"
#include "settings/files.h"
#include "settings/location.h"
#include "support/peers.h"
#include "support/scratch_settings.h"
#include "support/silent_notifier.h"
#include "ui/app/requests.h"
#include "ui/app/single_instance.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/transcript_file.h"
#include "ui/qt/translations.h"

extern char** environ;

namespace {

const std::string kSeparator = "-----------------------------";

// A portable copy of the program, its settings pointing at `port` on loopback, with
// its own folder for sockets and locks.
class PortableCopy {
  public:
    explicit PortableCopy(std::uint16_t port) {
        const std::filesystem::path built = std::filesystem::path(LEXON_BUILD_DIR) / "lexon";
        std::filesystem::copy_file(built, folder_.path() / "lexon");
        std::filesystem::copy_file(std::filesystem::path(LEXON_SOURCE_DIR) / "data" / "utf8.ini",
                                   folder_.path() / "utf8.ini");
        std::filesystem::create_directories(runtime_.path());
        std::filesystem::permissions(runtime_.path(), std::filesystem::perms::owner_all);
        lexon::test::SilentNotifier notifier;
        lexon::PasswordProtector protector(folder_.path() / "key");
        lexon::SettingsFiles files(folder_.path(), notifier, protector);
        lexon::WholeInfo info;
        info.Proxy = {"NONE", "", "", "NO", "", ""};
        info.ServerNames = {"127.0.0.1"};
        info.Servers = {{"Test dictd", "127.0.0.1", port, false, {}}};
        files.Info2File(info);
        ::setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const std::filesystem::path& Folder() const { return folder_.path(); }
    std::filesystem::path Socket() const { return lexon::InstancePathsFor(Folder()).socket; }

    pid_t Start(const std::vector<std::string>& args) const {
        const std::string program = (folder_.path() / "lexon").string();
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
            return -1;
        return pid;
    }

  private:
    lexon::test::ScratchFolder folder_;
    lexon::test::ScratchFolder runtime_;
};

void Stop(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// Relays one connection at a time between the program and the dictd, and counts the
// replies that it has passed on complete.
class Relay {
  public:
    explicit Relay(std::uint16_t target) : target_(target) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(listener_, 4);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~Relay() {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::uint16_t Port() const { return port_; }
    int Completed() const { return completed_; }

  private:
    void Run() {
        while (!stop_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0)
                return;
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(target_);
            ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
            // Neither side waits for the other's delayed ACK before passing bytes on,
            // as a relay in the kernel would not.
            int on = 1;
            for (const int fd : {client, server})
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            std::string fromServer;
            pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            char buffer[65536];
            for (bool open = true; open && !stop_;) {
                if (::poll(fds, 2, 100) <= 0)
                    continue;
                for (int i = 0; i < 2 && open; ++i) {
                    if (fds[i].revents == 0)
                        continue;
                    const ssize_t n = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
                    ::setsockopt(fds[i].fd, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
                    if (n <= 0) {
                        open = false;
                        break;
                    }
                    ::send(fds[1 - i].fd, buffer, static_cast<std::size_t>(n), MSG_NOSIGNAL);
                    if (i == 1) {
                        fromServer.append(buffer, static_cast<std::size_t>(n));
                        if (fromServer.find("\r\n250 ok") != std::string::npos) {
                            fromServer.clear();
                            ++completed_;
                        }
                    }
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
    std::atomic<int> completed_ = 0;
    std::thread thread_;
};

void BM_ColdStartToIdle(benchmark::State& state) {
    const PortableCopy copy(lexon::test::DictdPort());
    for (auto _ : state) {
        const pid_t pid = copy.Start({});
        lexon::HandOff(copy.Socket(), lexon::Request{});
        state.PauseTiming();
        Stop(pid);
        state.ResumeTiming();
    }
}

// The locale is the program's environment: LC_ALL decides, LANGUAGE would come first.
void BM_ColdStartInLocale(benchmark::State& state, const char* locale) {
    const char* language = std::getenv("LANGUAGE");
    const std::optional<std::string> savedLanguage =
        language != nullptr ? std::optional<std::string>(language) : std::nullopt;
    const char* all = std::getenv("LC_ALL");
    const std::optional<std::string> savedAll =
        all != nullptr ? std::optional<std::string>(all) : std::nullopt;
    ::unsetenv("LANGUAGE");
    ::setenv("LC_ALL", locale, 1);
    BM_ColdStartToIdle(state);
    savedLanguage ? ::setenv("LANGUAGE", savedLanguage->c_str(), 1) : ::unsetenv("LANGUAGE");
    savedAll ? ::setenv("LC_ALL", savedAll->c_str(), 1) : ::unsetenv("LC_ALL");
}

void BM_LoadTranslation(benchmark::State& state) {
    for (auto _ : state) {
        lexon::Translations german{QLocale("de_DE")};
        german.InstallInApplication();
        benchmark::DoNotOptimize(german.Loaded());
    }
}

// The same with what the window keeps between runs: a full history and the view.ini
// that a first run writes as it closes (the window as the program opens it, the
// server selected). The larger case then grows that window to 1000x700 and zooms its
// text in, which costs what any larger window costs to lay out and paint.
void BM_ColdStartToIdleWithMemory(benchmark::State& state, bool larger) {
    const PortableCopy copy(lexon::test::DictdPort());
    {
        const pid_t pid = copy.Start({});
        lexon::HandOff(copy.Socket(), lexon::Request{});
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
    std::string view = lexon::ReadWholeFile(copy.Folder() / "view.ini");
    if (view.find("Geometry=") == std::string::npos) {
        state.SkipWithError("the first run wrote no view.ini");
        return;
    }
    if (larger)
        view += "Zoom=2\nGeometry=40,30,1000,700\n";
    lexon::SaveTextFile(copy.Folder() / "view.ini", view);
    std::string history;
    for (int i = 0; i < 1000; ++i)
        history += "word" + std::to_string(i) + "\n";
    lexon::SaveTextFile(copy.Folder() / "history.txt", history);
    for (auto _ : state) {
        const pid_t pid = copy.Start({});
        lexon::HandOff(copy.Socket(), lexon::Request{});
        state.PauseTiming();
        Stop(pid);
        state.ResumeTiming();
    }
}

void BM_ColdLookUp(benchmark::State& state) {
    const Relay relay(lexon::test::DictdPort());
    const PortableCopy copy(relay.Port());
    for (auto _ : state) {
        const int before = relay.Completed();
        const pid_t pid = copy.Start({"apple"});
        while (relay.Completed() == before)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        lexon::HandOff(copy.Socket(), lexon::Request{});
        state.PauseTiming();
        Stop(pid);
        state.ResumeTiming();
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
        const pid_t pid = copy.Start({link});
        RunningWindow::SpinUntil([&] { return window.Separators() > before; });
        state.PauseTiming();
        // The started copy ends once this window has answered it.
        while (::waitpid(pid, nullptr, WNOHANG) != pid)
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

BENCHMARK(BM_ColdStartToIdle)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5);
BENCHMARK_CAPTURE(BM_ColdStartInLocale, C, "C.UTF-8")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_ColdStartInLocale, German, "de_DE.UTF-8")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_LoadTranslation)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ColdStartToIdleWithMemory, AsOpened, false)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5);
BENCHMARK_CAPTURE(BM_ColdStartToIdleWithMemory, Larger, true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5);
BENCHMARK(BM_ColdLookUp)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_HandOffToRunningWindow)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LookUpFromIdle)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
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
