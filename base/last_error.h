// The error of the last failed call to the operating system, as an errno value, so
// that one table (errors.h) turns it into the message users know.
#pragma once

namespace lexon {

int LastErrorAsErrno();

// Whether the errno value `err` says that the disk, or the user's share of it, is full.
bool IsDiskFull(int err);

}  // namespace lexon
