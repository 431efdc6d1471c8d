#include "base/errors.h"
#include "base/last_error.h"
#include "base/path_text.h"
#include "base/translation.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace lexon {
namespace {

std::string Message(int err) {
    if (IsDiskFull(err))
        return Tr("Errors", "Disk full");
    switch (err) {
        case ENOENT:
            return Tr("Errors", "File not found");
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:  // a link where no link may stand
        case EINVAL:
        case EILSEQ:
            return Tr("Errors", "Invalid filename");
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return Tr("Errors", "File access denied");
        default:
            return Format(Tr("Errors", "I/O error: %1"), {std::strerror(err)});
    }
}

// A folder on the way that is missing, or is no folder, makes the name invalid; the
// error is then about that folder, and says which.
void ThrowIfFolderMissing(int err, const std::filesystem::path& path) {
    if (err != ENOENT && err != ENOTDIR)
        return;
    std::error_code ec;
    if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ec))
        throw InOutError(
            Format(Tr("Errors", "Invalid filename: %1"), {Utf8OfPath(path.parent_path())}));
}

}  // namespace

void ThrowInOutError(int err, const std::filesystem::path& path) {
    ThrowIfFolderMissing(err, path);
    throw InOutError(Message(err));
}

void ThrowNamedInOutError(int err, const std::filesystem::path& path) {
    ThrowIfFolderMissing(err, path);
    throw InOutError(Message(err) + ": " + Utf8OfPath(path));
}

}  // namespace lexon
