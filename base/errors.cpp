#include "base/errors.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace lexon {

void ThrowInOutError(int err, const std::filesystem::path& path) {
    switch (err) {
        case ENOENT: {
            // A missing folder on the way is a bad name, not a missing file.
            std::error_code ec;
            if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ec))
                throw InOutError("Invalid filename");
            throw InOutError("File not found");
        }
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:  // a link where no link may stand
        case EINVAL:
        case EILSEQ:
            throw InOutError("Invalid filename");
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            throw InOutError("File access denied");
        case ENOSPC:
        case EDQUOT:
            throw InOutError("Disk full");
        default:
            throw InOutError(std::string("I/O error: ") + std::strerror(err));
    }
}

}  // namespace lexon
