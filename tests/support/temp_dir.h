// A fresh folder under the system's temporary folder, removed with everything in it.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lexon::test {

// Owns one folder for its whole lifetime; with copying deleted and no move declared, exactly one
// destructor removes it.
class TempDir {
  public:
    // A random name that no one has taken: create_directory fails on an existing one.
    TempDir() {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::random_device random;
        // Gives up after 100 taken names with runtime_error rather than looping forever.
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = base / ("lexon-" + std::to_string(random()));
            if (std::filesystem::create_directory(path_)) {
                // Replaces the default mode with owner read, write and execute only, so no one
                // else can reach the files inside.
                std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
                return;
            }
        }
        throw std::runtime_error("no temporary folder could be made");
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ec;
        // Gives the owner full rights back first, in case they were taken away, or remove_all
        // could fail; the error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Creates any missing parent folders, then replaces the file with exactly these bytes, in binary
// so no line end is translated.
inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that can't be opened yields an empty string.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace lexon::test
