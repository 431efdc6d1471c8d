// Any byte stream, cut anywhere, reaching the client in any reply state: no crash, no
// hang, and the reply state stays one the client knows.
//
// Input: one byte of mode (bits 0-1: what is awaited; bit 2: the server speaks UTF-8;
// bit 3: the word looked up is a phrase), then chunks, each a length byte followed by
// that many bytes. A chunk of length 0 starts a new request instead: a look-up, a
// database list or a new connection, by the byte that follows.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "client/dict_client.h"
#include "settings/errors.h"
#include "support/fake_ports.h"
#include "support/scratch_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lexon::SettingsFiles& files = lexon::test::ScratchSettings();
    if (size == 0)
        return 0;

    lexon::SetUTFTable({{0xE9, 0xC3, 0xA9}, {0xFC, 0xC3, 0xBC}, {0x80, 0xE2, 0x82}});
    lexon::CurrentInfo = lexon::WholeInfo{};
    lexon::CurrentInfo.Proxy.ProxyType = "NONE";
    lexon::CurrentInfo.ServerNames = {"s"};
    lexon::CurrentInfo.Servers = {{"S", "s", 2628, (data[0] & 4) != 0, {}}};

    lexon::test::FakeWindow window;
    lexon::test::FakeSocket socket;
    window.serverIndex = 0;
    window.databases = {"All dics", "wn \"WordNet\""};
    lexon::DictClient client(window, socket, files);
    socket.onDisconnect = [&client] { client.ClientSocket1Disconnect(); };
    socket.active = true;
    client.ClientSocket1Connect();

    const char* word = (data[0] & 8) != 0 ? "ice cream" : "caf\xE9";
    auto request = [&](std::uint8_t which) {
        switch (which % 3) {
            case 0:
                window.input = word;
                client.Button2Click();
                break;
            case 1:
                client.DefDBClick();
                break;
            default:
                socket.Close();
                socket.active = true;
                client.ClientSocket1Connect();
                break;
        }
    };
    if ((data[0] & 3) != 0)
        request(static_cast<std::uint8_t>((data[0] & 3) - 1 == 0 ? 0 : 1));

    for (std::size_t i = 1; i < size;) {
        const std::size_t length = data[i++];
        if (length == 0) {
            if (i < size)
                request(data[i++]);
            continue;
        }
        const std::size_t take = std::min(length, size - i);
        socket.incoming.assign(reinterpret_cast<const char*>(data + i), take);
        i += take;
        try {
            client.ClientSocket1Read();
        } catch (const lexon::RuntimeError&) {
        }
        if (client.CommandState != 0 && client.CommandState != 1 && client.CommandState != 3)
            std::abort();
    }
    return 0;
}
