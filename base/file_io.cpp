#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

#include "base/errors.h"

namespace lexon {
Fd::~Fd() {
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
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd.get()) != 0)
        ThrowInOutError(errno, path);
}

// The process id and a counter tell apart the saves that run; a random part keeps a
// new process clear of what a killed one with the same id left behind.
std::filesystem::path PendingName(const std::filesystem::path& target) {
    static std::atomic<unsigned long> counter{0};
    char random[9];
    std::snprintf(random, sizeof random, "%08x", static_cast<unsigned>(std::random_device{}()));
    return target.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) +
           "-" + random + ".new";
}

namespace {

// Takes a run of at least one character that `wanted` accepts from the back of `text`,
// then `separator`.
template <typename Wanted>
bool TakeBack(std::string_view& text, Wanted wanted, std::size_t exactly, char separator) {
    std::size_t n = 0;
    while (n < text.size() && wanted(text[text.size() - 1 - n]))
        ++n;
    if (n == 0 || (exactly != 0 && n != exactly) || n == text.size() ||
        text[text.size() - 1 - n] != separator)
        return false;
    text.remove_suffix(n + 1);
    return true;
}

}  // namespace

bool IsPendingName(std::string_view fileName, std::string_view suffix) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto hex = [&](char c) { return digit(c) || (c >= 'a' && c <= 'f'); };
    if (!fileName.ends_with(".new"))
        return false;
    fileName.remove_suffix(4);
    return TakeBack(fileName, hex, 8, '-') && TakeBack(fileName, digit, 0, '-') &&
           TakeBack(fileName, digit, 0, '.') && fileName.size() > suffix.size() &&
           fileName.ends_with(suffix);
}

void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        ThrowInOutError(errno, to);
}

void SyncFolder(const std::filesystem::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

}  // namespace lexon
