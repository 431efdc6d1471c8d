// Any bytes from a proxy, cut anywhere: no crash, no hang, the handshake state stays
// one it knows, and nothing is passed on while the proxy's replies are awaited.
//
// Input: one byte of mode (bits 0-1: SOCKS5, SOCKS5 with login, HTTP, HTTP with
// login), then chunks, each a length byte followed by that many bytes. A chunk of
// length 0 starts a new connection instead.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/proxy_handshake.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const lexon::ProxyRec proxy{(data[0] & 2) != 0 ? "HTTP" : "SOCKS5", "proxy", "1080",
                                (data[0] & 1) != 0 ? "YES" : "NO",      "user",  "pass"};
    const lexon::ServersRec server{"S", "dict.test", 2628, false, {}};
    lexon::ProxyHandshake handshake;
    handshake.Start(proxy, &server);

    for (std::size_t i = 1; i < size;) {
        const std::size_t length = data[i++];
        if (length == 0) {
            handshake.Start(proxy, &server);
            continue;
        }
        const std::size_t take = std::min(length, size - i);
        const lexon::ProxyHandshake::Step step =
            handshake.Feed(std::string_view(reinterpret_cast<const char*>(data + i), take));
        i += take;
        if (handshake.state() > lexon::ProxyHandshake::State::HttpAnswer ||
            (handshake.Running() && !step.passOn.empty()))
            std::abort();
    }
    return 0;
}
