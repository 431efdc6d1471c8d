/*
 * POSIX versions of the file helpers, built on raw descriptors held by Fd, so every way out, a
 * thrown InOutError included, closes them. Reads and writes loop until done and retry a call that
 * a signal interrupted.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "base/errors.h"
#include "base/file_io.h"

namespace lexon {
Fd::~Fd() {
    // A negative value is what a failed open left, so there is nothing to close.
    if (fd_ >= 0)
        ::close(fd_);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        ThrowInOutError(errno, path);
    std::string data;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowInOutError(errno, path);
        }
        if (n == 0)
            break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    return data;
}

void WriteFileDurably(const std::filesystem::path& path, std::string_view data, mode_t mode) {
    // O_EXCL with O_CREAT fails on any entry that already has the name, a link included.
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (fd.get() < 0)
        ThrowInOutError(errno, path);
    while (!data.empty()) {
        ssize_t n = ::write(fd.get(), data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowInOutError(errno, path);
        }
        // write may take fewer bytes than offered; the rest goes in the next round.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd.get()) != 0)
        ThrowInOutError(errno, path);
}

unsigned long CurrentProcessId() {
    return static_cast<unsigned long>(::getpid());
}

void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // A failure is reported against `to`, not the pending name.
    if (std::rename(from.c_str(), to.c_str()) != 0)
        ThrowInOutError(errno, to);
}

void SyncFolder(const std::filesystem::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A failure to open or flush is ignored: the sync is best effort.
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

}  // namespace lexon
