/*
 * Starts the program with posix_spawn and keeps its pid; Ended reaps it without blocking, and Stop
 * kills it with SIGKILL and then reaps it. Both set the pid to -1, so later calls, the
 * destructor's included, do nothing.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "base/errors.h"
#include "started_process.h"

extern char** environ;

namespace lexon::bench {

StartedProcess::StartedProcess(const std::filesystem::path& program,
                               const std::vector<std::string>& args) {
    const std::string path = program.string();
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        throw RuntimeError("cannot start " + path);
    process_ = pid;
}

StartedProcess::~StartedProcess() {
    Stop();
}

bool StartedProcess::Ended() {
    // WNOHANG makes waitpid return 0 while the child still runs; its pid, or -1 on an error,
    // counts as ended.
    if (process_ != -1 && ::waitpid(static_cast<pid_t>(process_), nullptr, WNOHANG) != 0)
        process_ = -1;
    return process_ == -1;
}

void StartedProcess::Stop() {
    if (process_ == -1)
        return;
    ::kill(static_cast<pid_t>(process_), SIGKILL);
    ::waitpid(static_cast<pid_t>(process_), nullptr, 0);
    process_ = -1;
}

}  // namespace lexon::bench
