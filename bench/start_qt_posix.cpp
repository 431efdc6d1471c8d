// The cold starts that only POSIX systems measure: a look-up through a relay in front
// of the dictd, and a start in a locale (start_qt.cpp tells what they compare with).
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "portable_copy.h"
#include "relay_posix.h"
#include "support/peers.h"
#include "ui/app/command_line.h"
#include "ui/app/single_instance.h"

namespace {

using lexon::bench::PortableCopy;
using lexon::bench::Relay;
using lexon::bench::StartedProcess;

// The locale is the program's environment: LC_ALL decides, LANGUAGE would come first.
void BM_ColdStartInLocale(benchmark::State& state, const char* locale) {
    const char* language = std::getenv("LANGUAGE");
    const std::optional<std::string> savedLanguage =
        language != nullptr ? std::optional<std::string>(language) : std::nullopt;
    const char* all = std::getenv("LC_ALL");
    const std::optional<std::string> savedAll =
        all != nullptr ? std::optional<std::string>(all) : std::nullopt;
    ::unsetenv("LANGUAGE");
    ::setenv("LC_ALL", locale, 1);
    lexon::bench::StartsToIdle(state, PortableCopy(lexon::test::DictdPort()));
    savedLanguage ? ::setenv("LANGUAGE", savedLanguage->c_str(), 1) : ::unsetenv("LANGUAGE");
    savedAll ? ::setenv("LC_ALL", savedAll->c_str(), 1) : ::unsetenv("LC_ALL");
}

void BM_ColdLookUp(benchmark::State& state) {
    const Relay relay(lexon::test::DictdPort());
    const PortableCopy copy(relay.Port());
    for (auto _ : state) {
        const int before = relay.Completed();
        const std::unique_ptr<StartedProcess> started = copy.Start({"apple"});
        while (relay.Completed() == before)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        lexon::HandOff(copy.Socket(), lexon::Request{});
        state.PauseTiming();
        started->Stop();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_ColdStartInLocale, C, "C.UTF-8")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_ColdStartInLocale, German, "de_DE.UTF-8")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_ColdLookUp)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
