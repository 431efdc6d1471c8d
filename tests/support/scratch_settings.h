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

// The folder, removed with everything in it when the process ends.
class ScratchFolder {
  public:
    ScratchFolder() {
        const std::string parent = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = parent + "/lexon-scratch-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path_ = pattern;
        std::filesystem::create_directory(path_ / "servers");
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline SettingsFiles& ScratchSettings() {
    static const ScratchFolder folder;
    static SilentNotifier notifier;
    static PasswordProtector protector(folder.path() / "key");
    static SettingsFiles files(folder.path(), notifier, protector);
    return files;
}

}  // namespace lexon::test
