/*
 * POSIX already reports errno, so it passes through; an exhausted quota counts as full.
 */
#include <cerrno>

#include "base/last_error.h"

namespace lexon {

int LastErrorAsErrno() {
    return errno;
}

bool IsDiskFull(int err) {
    return err == ENOSPC || err == EDQUOT;
}

}  // namespace lexon
