#include "ui/app/single_instance.h"

#include <QStringDecoder>
#include <iostream>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/translation.h"
#include "encoding/code_page.h"
#include "settings/location.h"
#include "ui/app/link_registration.h"

namespace lexon {
namespace {

// A message for a terminal, which reads UTF-8. A translated text is in the local code
// page and is converted; a message that is UTF-8 already (an English one, with a file
// name in it) goes out as it is, so the name shows as the file system has it.
std::string ForTerminal(const std::string& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(QByteArrayView(text.data(), std::ssize(text)));
    return !decoded.isNull() && !utf8.hasError() ? text : Local2Unicode(text);
}

}  // namespace

std::optional<int> AnswerWithoutWindow(const CommandLine& commandLine,
                                       std::optional<SingleWindow>& single) {
    switch (commandLine.action) {
        case CommandLine::Action::Help:
            std::cout << ForTerminal(HelpText());
            return 0;
        case CommandLine::Action::Version:
            std::cout << VersionText();
            return 0;
        case CommandLine::Action::Error:
            std::cerr << "lexon: " << ForTerminal(commandLine.error) << '\n'
                      << ForTerminal(Tr("CommandLine", "Try 'lexon --help'.")) << '\n';
            return 2;
        case CommandLine::Action::Register:
        case CommandLine::Action::Unregister:
            try {
                if (commandLine.action == CommandLine::Action::Register)
                    RegisterDictLinks(ProgramFolder() / "lexon.exe");
                else
                    UnregisterDictLinks();
            } catch (const std::exception& e) {
                std::cerr << "lexon: " << ForTerminal(e.what()) << '\n';
                return 1;
            }
            return 0;
        case CommandLine::Action::Run:
            break;
    }
    // The folder the settings are read from, found as the window finds it.
    single.emplace(SettingsFolder(ProgramFolder(), SettingsEnvironment::OfThisProcess()));
    if (single->First())
        return std::nullopt;
    try {
        HandOff(single->SocketPath(), commandLine.request);
    } catch (const std::exception& e) {
        std::cerr << "lexon: " << ForTerminal(e.what()) << '\n';
        return 1;
    }
    return 0;
}

void SingleWindow::Take(const std::string& line, const std::function<void(const char*)>& answer) {
    const std::optional<Request> request = DecodeRequest(line);
    if (!request) {
        answer("refused\n");
        return;
    }
    // The peer hears back once the window has carried the request out, so a start
    // that hands over ends when the window is ready.
    emit requested(*request, [answer] { answer("ok\n"); });
}

}  // namespace lexon
