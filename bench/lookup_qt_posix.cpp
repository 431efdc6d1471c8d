// The yardstick of the look-up benchmark on POSIX systems: the minimal client on the
// same connection to the test dictd, with quick ACKs re-armed after every read and
// without them.
#include <benchmark/benchmark.h>

#include "bare_dict_client.h"

namespace {

const char kCommand[] = "DEFINE * apple\r\n";

void BM_PosixWithQuickAck(benchmark::State& state) {
    lexon::bench::BareRoundTrips(state, kCommand, true);
}
void BM_PosixWithoutQuickAck(benchmark::State& state) {
    lexon::bench::BareRoundTrips(state, kCommand, false);
}

BENCHMARK(BM_PosixWithQuickAck)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PosixWithoutQuickAck)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->MinTime(0.2);

}  // namespace
