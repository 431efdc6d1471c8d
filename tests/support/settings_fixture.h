// A settings folder of its own for each test, with its own password key, so that no
// test touches the user's files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "settings/files.h"
#include "settings/password.h"
#include "support/recording_notifier.h"
#include "support/temp_dir.h"

namespace lexon::test {

class SettingsFixture : public ::testing::Test {
  protected:
    TempDir base;
    TempDir keyHome;
    RecordingNotifier notifier;
    PasswordProtector protector{keyHome / "key"};
    SettingsFiles files{base.path(), notifier, protector};

    void WriteMain(std::string_view bytes) { WriteBytes(base / "lexon.ini", bytes); }
    void WriteServer(const std::string& name, std::string_view bytes) {
        WriteBytes(base.path() / "servers" / (name + ".ini"), bytes);
    }

    // Every file below the settings folder, by relative path, with its bytes; folders
    // show as "<dir>/".
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> out;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base.path())) {
            std::string rel = std::filesystem::relative(entry.path(), base.path()).string();
            if (entry.is_directory())
                out[rel + "/"] = "";
            else
                out[rel] = ReadBytes(entry.path());
        }
        return out;
    }
};

// Lines joined with CR LF, each one ended by it.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (auto line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

}  // namespace lexon::test
