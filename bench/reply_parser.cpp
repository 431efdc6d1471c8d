// The cost of reading a definitions reply, per MiB, for a 1 MiB and a 10 MiB reply
// fed in 1 KiB chunks: reading must stay linear in the size of the reply.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "client/reply_reader.h"

namespace {

// Builds a reply of at least `size` bytes: a 150 status, then blocks of a 151 header, the
// headword, twenty text lines and a closing dot, repeated until the size is reached, then the 250
// completion, so it can overshoot by up to one block.
std::string DefinitionsReply(std::size_t size) {
    std::string reply = "150 1000 definitions retrieved\r\n";
    const std::string text = "  a line of definition text, as a dictionary server sends it\r\n";
    while (reply.size() < size) {
        reply += "151 \"word\" db \"A Dictionary\"\r\nword\r\n";
        for (int i = 0; i < 20; ++i)
            reply += text;
        reply += ".\r\n";
    }
    return reply + "250 ok [d/m/c = 1000/0/0; 0.000r 0.000u 0.000s]\r\n";
}

void BM_DefinitionsReply(benchmark::State& state) {
    // The argument is in MiB: Arg(10) gives 10 << 20 = 10,485,760 bytes.
    const std::string reply = DefinitionsReply(static_cast<std::size_t>(state.range(0)) << 20);
    constexpr std::size_t kChunk = 1024;
    for (auto _ : state) {
        lexon::ReplyReader reader;
        reader.Await(lexon::Awaited::Definitions);
        std::size_t headers = 0;
        bool complete = false;
        lexon::ReplyEvent event;
        // substr clamps the last chunk to what remains, so a size that is not a multiple of 1024
        // ends on a shorter chunk.
        for (std::size_t at = 0; at < reply.size(); at += kChunk) {
            reader.Append(std::string_view(reply).substr(at, kChunk));
            while (reader.Next(event)) {
                if (event.kind == lexon::ReplyEvent::Kind::DefinitionHeader &&
                    event.IsHeaderOf("word"))
                    ++headers;
                // Only the last event counts, so this holds only when the completion comes last.
                complete = event.kind == lexon::ReplyEvent::Kind::Completion;
                benchmark::DoNotOptimize(event.line.data());
            }
        }
        if (!complete || headers == 0)
            state.SkipWithError("the reply did not complete");
    }
    // Counting bytes lets the results show throughput as well as time per reply.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_DefinitionsReply)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
