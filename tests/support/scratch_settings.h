// A settings module on a scratch folder (in memory under /dev/shm where it exists,
// else in the temporary folder) that lives as long as the process, for fuzz targets
// and benchmarks that drive code which may save settings.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "settings/files.h"
#include "support/silent_notifier.h"

namespace lexon::test {

// The folder, removed with everything in it when the process ends.
class ScratchFolder {
  public:
    // A random name that no one has taken: create_directory fails on an existing one.
    ScratchFolder() {
        std::error_code ec;
        const std::filesystem::path parent = std::filesystem::is_directory("/dev/shm", ec)
                                                 ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const std::filesystem::path candidate =
                parent / ("lexon-scratch-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate))
                path_ = candidate;
        }
        if (path_.empty())
            throw std::runtime_error("no scratch folder could be made");
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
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
