// Start-up: the settings live beside the program; the main window rebuilds the
// client from them when it first receives the focus.
#include <QApplication>
#include <filesystem>

#include "settings/files.h"
#include "settings/password.h"
#include "ui/box_notifier.h"
#include "ui/look.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lexon::ApplyProgramLook();

    const std::filesystem::path base = QCoreApplication::applicationDirPath().toStdString();
    lexon::PasswordProtector protector(lexon::PasswordProtector::DefaultKeyFile());
    lexon::BoxNotifier notifier;
    lexon::SettingsFiles settings(base, notifier, protector);

    lexon::TForm1 form(settings, base);
    notifier.SetParent(&form);
    form.show();
    return app.exec();
}
