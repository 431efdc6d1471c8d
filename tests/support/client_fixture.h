// A DictClient on a fake window and socket, with a settings folder of its own and one
// server selected.
#pragma once

#include <string>

#include "client/dict_client.h"
#include "encoding/utf_table.h"
#include "support/fake_ports.h"
#include "support/settings_fixture.h"

namespace lexon::test {

class ClientFixture : public SettingsFixture {
  protected:
    FakeWindow window;
    FakeSocket socket;
    DictClient client{window, socket, files};

    void SetUp() override {
        std::filesystem::create_directories(base / "servers");
        CurrentInfo = WholeInfo{};
        CurrentInfo.Proxy.ProxyType = "NONE";
        CurrentInfo.ServerNames = {"127.0.0.1"};
        CurrentInfo.Servers = {{"Local", "127.0.0.1", 2628, false, {}}};
        window.servers = {"Local"};
        window.serverIndex = 0;
        socket.onDisconnect = [this] { client.ClientSocket1Disconnect(); };
        SetUTFTable({});
    }
    void TearDown() override { CurrentInfo = WholeInfo{}; }

    // The connection comes up; nothing has been received on it yet.
    void Up() {
        socket.active = true;
        socket.connecting = false;
        client.ClientSocket1Connect();
    }
    // The connection comes up and the server greets, so commands go out at once; the
    // greeting is taken out of the transcript again, so that a test sees its own text.
    void Connect() {
        Up();
        const std::string before = window.transcript;
        Receive("220 ready\r\n");
        window.transcript = before;
    }
    void Receive(const std::string& chunk) {
        socket.incoming = chunk;
        client.ClientSocket1Read();
    }
    void Send(const std::string& typed) {
        window.input = typed;
        client.Button2Click();
    }
    // The transcript from here on.
    std::string Since(std::size_t mark) const { return window.transcript.substr(mark); }
};

}  // namespace lexon::test
