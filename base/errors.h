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
// "File not found", "Invalid filename", "File access denied".
[[noreturn]] void ThrowInOutError(int err, const std::filesystem::path& path);

}  // namespace lexon
