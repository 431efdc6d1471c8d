// A settings module on a scratch folder (in memory under /dev/shm where it exists)
// that lives as long as the process, for fuzz targets and benchmarks that drive code
// which may save settings.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/files.h"
#include "support/silent_notifier.h"

namespace lexon::test {

inline SettingsFiles& ScratchSettings() {
    static const std::filesystem::path folder = [] {
        const std::string parent = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = parent + "/lexon-scratch-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        std::filesystem::create_directory(std::filesystem::path(pattern) / "servers");
        return std::filesystem::path(pattern);
    }();
    static SilentNotifier notifier;
    static PasswordProtector protector(folder / "key");
    static SettingsFiles files(folder, notifier, protector);
    return files;
}

}  // namespace lexon::test
