// Any bytes from a proxy, cut anywhere: no crash, no hang, and the handshake state
// stays one the client knows.
//
// Input: one byte of mode (bits 0-1: SOCKS5, SOCKS5 with login, HTTP, HTTP with login;
// bit 2: the server speaks UTF-8), then chunks, each a length byte followed by that
// many bytes. A chunk of length 0 starts a new connection instead.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "client/dict_client.h"
#include "support/fake_ports.h"
#include "support/scratch_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lexon::SettingsFiles& files = lexon::test::ScratchSettings();
    if (size == 0)
        return 0;

    lexon::SetUTFTable({{0xE9, 0xC3, 0xA9}, {0xFC, 0xC3, 0xBC}});
    lexon::CurrentInfo = lexon::WholeInfo{};
    lexon::CurrentInfo.Proxy = {(data[0] & 2) != 0 ? "HTTP" : "SOCKS5", "proxy", "1080",
                                (data[0] & 1) != 0 ? "YES" : "NO",      "user",  "pass"};
    lexon::CurrentInfo.ServerNames = {"s"};
    lexon::CurrentInfo.Servers = {{"S", "dict.test", 2628, (data[0] & 4) != 0, {}}};

    lexon::test::FakeWindow window;
    lexon::test::FakeSocket socket;
    window.serverIndex = 0;
    lexon::DictClient client(window, socket, files);
    auto connect = [&] {
        socket.active = true;
        client.ClientSocket1Connect();
    };
    connect();

    for (std::size_t i = 1; i < size;) {
        const std::size_t length = data[i++];
        if (length == 0) {
            connect();
            continue;
        }
        const std::size_t take = std::min(length, size - i);
        socket.incoming.assign(reinterpret_cast<const char*>(data + i), take);
        i += take;
        client.ClientSocket1Read();
        if (client.ProxyState > lexon::kProxyHttpAnswer)
            std::abort();
    }
    return 0;
}
