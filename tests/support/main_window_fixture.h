// The main window over a settings folder of its own, built as the program builds it:
// the test names the servers, the fixture lays the files and makes the window.
#pragma once

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/settings_fixture.h"
#include "ui/app/window_lock_wait.h"
#include "ui/main_window/main_window.h"
#include "ui/qt/message_box.h"

namespace lexon::test {

class MainWindowFixture : public SettingsFixture {
  protected:
    std::unique_ptr<TForm1> form;

    // Lays lexon.ini (no proxy), a file for each of `servers` and the shipped utf8.ini,
    // and forgets what an earlier window left in the configuration and the box seam.
    void WriteSettings(const std::vector<ServersRec>& servers) {
        std::filesystem::copy_file(std::filesystem::path(LEXON_SOURCE_DIR) / "data" / "utf8.ini",
                                   base / "utf8.ini");
        WholeInfo info;
        info.Proxy = {"NONE", "", "", "NO", "", ""};
        for (const ServersRec& server : servers)
            info.ServerNames.push_back(server.Address);
        info.Servers = servers;
        std::filesystem::create_directories(base / "servers");
        files.Info2File(info);
        CurrentInfo = WholeInfo{};
        MessageBoxes::ClearShown();
    }
    // A new window on the folder; its saves wait for another copy's as the program's do.
    void Build() {
        files.SetLockWait(WindowLockWait());
        form = std::make_unique<TForm1>(files, base.path());
    }
    void ShowAndActivate() {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QApplication::processEvents();
    }
    // The settings files alone: what the window keeps of its own (view.ini,
    // history.txt) is written at close.
    std::map<std::string, std::string> SettingsSnapshot() const {
        std::map<std::string, std::string> snapshot = Snapshot();
        snapshot.erase("view.ini");
        snapshot.erase("history.txt");
        return snapshot;
    }
    void TearDown() override {
        form.reset();
        CurrentInfo = WholeInfo{};
    }
};

}  // namespace lexon::test
