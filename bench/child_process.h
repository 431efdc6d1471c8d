// Benchmarks that measure a fresh process (start-up, resident size) run their own
// program again with `--child=<what>`; the child prints its figures on one line.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace lexon::bench {

// What a child prints: a memory figure in KiB and a time in microseconds, or what a
// benchmark says it prints instead.
struct ChildFigures {
    long kib = 0;
    long micros = 0;
    long moreMicros = 0;  // a second time, for a child that prints three figures
};

// Runs this program again as `--child=<what>` and reads the figures it prints; zeros
// when it printed none.
inline ChildFigures RunChild(const std::string& what) {
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    self[n] = '\0';
    const std::string arg = "--child=" + what;
    int out[2];
    if (::pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char* argv[] = {self, const_cast<char*>(arg.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ChildFigures figures;
    if (spawned == 0) {
        char buffer[128] = {};
        if (::read(out[0], buffer, sizeof buffer - 1) > 0)
            std::sscanf(buffer, "%ld %ld %ld", &figures.kib, &figures.micros, &figures.moreMicros);
        ::waitpid(pid, nullptr, 0);
    }
    ::close(out[0]);
    return figures;
}

}  // namespace lexon::bench
