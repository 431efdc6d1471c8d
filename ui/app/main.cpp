// Start-up: the command line is answered, or handed to the window that runs already,
// before any widget is built. The settings live beside the program when lexon.ini is there, else in
// the user's configuration folder; the main window rebuilds the client from them when
// it first receives the focus.
#include <QApplication>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "settings/files.h"
#include "settings/location.h"
#include "settings/password.h"
#include "ui/app/process_text.h"
#include "ui/app/requests.h"
#include "ui/app/single_instance.h"
#include "ui/app/termination.h"
#include "ui/app/window_lock_wait.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/app_mode.h"
#include "ui/qt/box_notifier.h"
#include "ui/qt/look.h"
#include "ui/qt/message_box.h"
#include "ui/qt/translations.h"

int main(int argc, char* argv[]) {
    // In the user's language from the first word: the command line is answered before
    // the application exists.
    lexon::Translations translations;
    const lexon::CommandLine commandLine =
        lexon::ParseCommandLine(lexon::ProgramArguments(argc, argv));
    std::optional<lexon::SingleWindow> single;
    if (const std::optional<int> status = lexon::AnswerWithoutWindow(commandLine, single))
        return *status;

    lexon::PrepareSystemAppMode();
    QApplication app(argc, argv);
    translations.InstallInApplication();
    lexon::ApplyProgramLook();
    lexon::FollowSystemAppMode();
    QGuiApplication::setDesktopFileName(LEXON_APP_ID);

    const std::filesystem::path program = lexon::ProgramFolder();
    const std::filesystem::path base =
        lexon::SettingsFolder(program, lexon::SettingsEnvironment::OfThisProcess());
    if (base != program) {
        try {
            lexon::LayDefaults(lexon::InstalledDefaults(program), base, lexon::WindowLockWait());
        } catch (const std::exception& e) {
            lexon::MessageBoxes::ShowError(nullptr, e.what());
        }
    }
    lexon::PasswordProtector protector(lexon::PasswordProtector::DefaultKeyFile());
    lexon::BoxNotifier notifier;
    lexon::SettingsFiles settings(base, notifier, protector);
    // A save that finds another copy saving waits with the window answering.
    settings.SetLockWait(lexon::WindowLockWait());

    lexon::TForm1 form(settings, base);
    notifier.SetParent(&form);
    lexon::CloseOnTerminate(form);
    form.show();
    lexon::ServeRequests(*single, form, commandLine.request);
    return app.exec();
}
