// Any byte stream, cut anywhere, read as any replies: no crash, no hang, and every byte
// comes out exactly once and in order, in an event or as plain text between replies.
//
// Input: one byte of mode (what is awaited first), then chunks, each a length byte
// followed by that many bytes. A chunk of length 0 awaits one more reply instead, of
// the kind the byte that follows names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/reply_reader.h"

namespace {

lexon::Awaited Kind(std::uint8_t which) {
    switch (which % 3) {
        case 0:
            return lexon::Awaited::Plain;
        case 1:
            return lexon::Awaited::DatabaseList;
        default:
            return lexon::Awaited::Definitions;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    lexon::ReplyReader reader;
    reader.Await(Kind(data[0]));
    std::string given;  // fed so far
    std::string read;   // what the events gave back
    lexon::ReplyEvent event;
    for (std::size_t i = 1; i < size;) {
        const std::size_t length = data[i++];
        if (length == 0) {
            if (i < size)
                reader.Await(Kind(data[i++]));
            continue;
        }
        const std::size_t take = std::min(length, size - i);
        const std::string chunk(reinterpret_cast<const char*>(data + i), take);
        i += take;
        given += chunk;
        reader.Append(chunk);
        while (reader.Next(event)) {
            read += event.line;
            if (event.kind == lexon::ReplyEvent::Kind::Completion ||
                event.kind == lexon::ReplyEvent::Kind::ErrorStatus)
                reader.EndReply();
        }
        if (!given.starts_with(read))
            std::abort();
    }
    return 0;
}
