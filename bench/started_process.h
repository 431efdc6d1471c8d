// A program that a benchmark starts as a process of its own, and ends when it has
// measured what it wanted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lexon::bench {

class StartedProcess {
  public:
    // Starts `program` with `args` in this process's environment. A RuntimeError says
    // why it could not.
    StartedProcess(const std::filesystem::path& program, const std::vector<std::string>& args);
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;
    // Stops it when it still runs.
    ~StartedProcess();

    // Whether it has ended by itself; does not wait.
    bool Ended();
    // Ends it at once, without letting it save or clean up, and waits until it is gone.
    void Stop();

  private:
    // The process id on POSIX systems, the process handle on Windows; -1 once gone.
    std::intptr_t process_ = -1;
};

}  // namespace lexon::bench
