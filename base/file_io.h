// Whole-file reads and crash-safe writes, with errors reported as InOutError. Paths
// are std::filesystem paths, wide on Windows, so that any Unicode name works.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lexon {

// Closes a POSIX file descriptor on every way out of a scope.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd();
    int get() const { return fd_; }

  private:
    int fd_;
};

// The whole content of a file.
std::string ReadWholeFile(const std::filesystem::path& path);

// Creates `path`, which must not exist yet (nor a link in its place: none is
// followed), with `mode` less the umask, writes `data` and flushes it to the disk
// before returning, so that a rename that follows publishes complete contents.
void WriteFileDurably(const std::filesystem::path& path, std::string_view data, mode_t mode = 0666);

// The id of this process.
unsigned long CurrentProcessId();

// A name beside `target` for its new contents that no other process or thread uses:
// `target` + ".<pid>-<n>-<random>.new".
std::filesystem::path PendingName(const std::filesystem::path& target);

// The name of the file that `fileName` is such a name for; nothing when it is none.
std::optional<std::string_view> PendingTarget(std::string_view fileName);

// Whether `fileName` is such a name given to a file whose name ends in `suffix`.
bool IsPendingName(std::string_view fileName, std::string_view suffix);

// Moves `from` over `to` in one step, and on to the disk before returning where the
// system can say so in the same call.
void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes a folder's entries (renames, new files) to the disk; best effort. Nothing to
// do where ReplaceFile already wrote through.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace lexon
