/*
 * Maps Windows GetLastError codes onto the errno values that the shared message table knows, so
 * both platforms raise the same messages. A code that is not listed becomes EIO, which the table
 * shows as a general I/O error with strerror's text.
 */
#include <windows.h>

#include <cerrno>

#include "base/last_error.h"

namespace lexon {

int LastErrorAsErrno() {
    switch (::GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_ACCESS_DENIED:
        // A file that another process holds open or has locked reads as access denied.
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_CANT_ACCESS_FILE:  // a reparse point where none may stand
            return ELOOP;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return EINVAL;
        default:
            return EIO;
    }
}

// Both Windows disk-full codes arrive here as ENOSPC.
bool IsDiskFull(int err) {
    return err == ENOSPC;
}

}  // namespace lexon
