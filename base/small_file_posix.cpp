#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/file_io.h"
#include "base/small_file.h"

namespace lexon {
namespace {

// Reads from the descriptor's place, `expected` bytes or a few more: at most `most`.
// Room for one byte more tells whether the file grew while it was read, which gives
// nothing; the room grows up to one byte past the limit.
std::optional<std::string> ReadUpTo(int fd, std::size_t expected, std::size_t most) {
    std::string data(expected + 1, '\0');
    std::size_t got = 0;
    while (!(got == data.size() && data.size() > most)) {
        if (got == data.size())
            data.resize(std::min(2 * data.size(), most + 1));
        const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > most)
        return std::nullopt;
    data.resize(got);
    return data;
}

}  // namespace

// Opening without blocking returns at once for a FIFO with no writer; the kind and
// size are checked on what was opened, so nothing can be swapped in between.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t most,
                                           bool newest) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size < 0)
        return std::nullopt;
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size <= most)
        return ReadUpTo(fd.get(), size, most);
    if (!newest || ::lseek(fd.get(), static_cast<off_t>(size - most - 1), SEEK_SET) < 0)
        return std::nullopt;
    return ReadUpTo(fd.get(), most + 1, most + 1);
}

}  // namespace lexon
