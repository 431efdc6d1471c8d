// Run-time errors: they end the current handler and are shown in the error box.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace lexon {

class RuntimeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file could not be opened, read, written or replaced.
class InOutError : public RuntimeError {
  public:
    using RuntimeError::RuntimeError;
};

// A text that does not convert to a number.
class ConvertError : public RuntimeError {
  public:
    using RuntimeError::RuntimeError;
};

// The input/output error for errno `err` on `path`, with the messages users know:
// "File not found", "Invalid filename", "File access denied". A folder on the way that
// is missing is named after the message: "Invalid filename: /home/ann/lexon/servers".
[[noreturn]] void ThrowInOutError(int err, const std::filesystem::path& path);

// The same, with `path` named after the message in every case: for a folder, or a file
// such as the lock file whose trouble is most often its folder's, where the message
// alone would not tell the user where to look.
[[noreturn]] void ThrowNamedInOutError(int err, const std::filesystem::path& path);

}  // namespace lexon
