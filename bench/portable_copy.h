// A portable copy of the program for the start-up benchmarks: the built program in a
// scratch folder with settings beside it that point at a port on loopback, started as
// a process of its own on the offscreen platform.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "started_process.h"
#include "support/scratch_settings.h"

namespace lexon::bench {

class PortableCopy {
  public:
    explicit PortableCopy(std::uint16_t port);
    const std::filesystem::path& Folder() const { return folder_.path(); }
    // Where the copy's window takes requests from later starts.
    std::filesystem::path Socket() const;

    std::unique_ptr<StartedProcess> Start(const std::vector<std::string>& args) const;

  private:
    std::filesystem::path program_;
    test::ScratchFolder folder_;
    test::ScratchFolder runtime_;
};

// Each iteration starts the copy and counts it idle once its window has answered a
// hand-off; then it is stopped, outside the time.
void StartsToIdle(benchmark::State& state, const PortableCopy& copy);

}  // namespace lexon::bench
