/*
 * Decides, before any widget is built, whether this start answers and exits or runs the window,
 * and turns a line that a peer sent into the window's requested signal. Help, version, a bad
 * command line and link registration are answered with an exit status at once. Only a Run action
 * gets as far as claiming the settings folder, and only a start that cannot claim it hands its
 * request over. Take either refuses a line at once or leaves the "ok" answer to the done callback
 * that the signal carries.
 */
#include "ui/app/single_instance.h"

#include "base/errors.h"
#include "base/file_io.h"
#include "base/translation.h"
#include "settings/location.h"
#include "ui/app/link_registration.h"
#include "ui/app/process_text.h"

namespace lexon {

std::optional<int> AnswerWithoutWindow(const CommandLine& commandLine,
                                       std::optional<SingleWindow>& single) {
    switch (commandLine.action) {
        case CommandLine::Action::Help:
            WriteOut(HelpText());
            return 0;
        case CommandLine::Action::Version:
            WriteOut(VersionText());
            return 0;
        case CommandLine::Action::Error:
            WriteError("lexon: " + commandLine.error + '\n' +
                       Tr("CommandLine", "Try 'lexon --help'.") + '\n');
            // A bad command line exits with 2, and a failed registration or hand-off exits with 1.
            return 2;
        case CommandLine::Action::Register:
        case CommandLine::Action::Unregister:
            try {
                if (commandLine.action == CommandLine::Action::Register)
                    RegisterDictLinks(ProgramFolder() / "lexon.exe");
                else
                    UnregisterDictLinks();
            } catch (const std::exception& e) {
                WriteError("lexon: " + std::string(e.what()) + '\n');
                return 1;
            }
            return 0;
        case CommandLine::Action::Run:
            break;
    }
    // The folder the settings are read from, found as the window finds it.
    single.emplace(SettingsFolder(ProgramFolder(), SettingsEnvironment::OfThisProcess()));
    // First() is also true when no private folder could be had, so such a start runs a window of
    // its own instead of handing off.
    if (single->First())
        return std::nullopt;
    try {
        HandOff(single->SocketPath(), commandLine.request);
    } catch (const std::exception& e) {
        WriteError("lexon: " + std::string(e.what()) + '\n');
        return 1;
    }
    return 0;
}

void SingleWindow::Take(const std::string& line, const std::function<void(const char*)>& answer) {
    const std::optional<Request> request = DecodeRequest(line);
    // A line that does not decode gets its answer at once, and no signal is emitted.
    if (!request) {
        answer("refused\n");
        return;
    }
    // The peer hears back once the window has carried the request out, so a start
    // that hands over ends when the window is ready.
    emit requested(*request, [answer] { answer("ok\n"); });
}

}  // namespace lexon
