#include "portable_copy.h"

#include <QByteArray>
#include <QtGlobal>

#include "base/errors.h"
#include "settings/files.h"
#include "support/silent_notifier.h"
#include "ui/app/single_instance.h"

namespace lexon::bench {

PortableCopy::PortableCopy(std::uint16_t port) {
    // The program alone: the libraries it loads are found where the build's own copy
    // finds them (on Windows the PATH that scripts/wine-run sets).
    const std::filesystem::path built(LEXON_PROGRAM);
    program_ = folder_.path() / built.filename();
    std::filesystem::copy_file(built, program_);
    std::filesystem::copy_file(std::filesystem::path(LEXON_SOURCE_DIR) / "data" / "utf8.ini",
                               folder_.path() / "utf8.ini");
    test::SilentNotifier notifier;
    PasswordProtector protector(folder_.path() / "key");
    SettingsFiles files(folder_.path(), notifier, protector);
    WholeInfo info;
    info.Proxy = {"NONE", "", "", "NO", "", ""};
    info.ServerNames = {"127.0.0.1"};
    info.Servers = {{"Test dictd", "127.0.0.1", port, false, {}}};
    files.Info2File(info);
    // A folder of its own for the window's socket and lock on POSIX systems; Windows
    // names its pipe and mutex after the settings folder alone.
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime_.path().string()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::filesystem::path PortableCopy::Socket() const {
    return InstancePathsFor(Folder()).socket;
}

std::unique_ptr<StartedProcess> PortableCopy::Start(const std::vector<std::string>& args) const {
    return std::make_unique<StartedProcess>(program_, args);
}

void StartsToIdle(benchmark::State& state, const PortableCopy& copy) {
    for (auto _ : state) {
        const std::unique_ptr<StartedProcess> started = copy.Start({});
        try {
            HandOff(copy.Socket(), Request{});
        } catch (const RuntimeError& error) {
            state.SkipWithError(error.what());
            break;
        }
        state.PauseTiming();
        started->Stop();
        state.ResumeTiming();
    }
}

}  // namespace lexon::bench
