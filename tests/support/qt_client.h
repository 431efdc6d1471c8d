// A DictClient on the real socket adapter and a fake window, its socket events wired
// as the main window wires them, for tests against real servers.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "client/dict_client.h"
#include "encoding/utf_table.h"
#include "support/fake_ports.h"
#include "support/settings_fixture.h"
#include "ui/qt/qt_socket.h"

namespace lexon::test {

class QtClientFixture : public SettingsFixture {
  protected:
    FakeWindow window;
    QtSocket socket;
    DictClient client{window, socket, files};
    std::vector<std::string> errors;  // what the error box would show

    void SetUp() override {
        std::filesystem::create_directories(base / "servers");
        SetUTFTable({});
        CurrentInfo = WholeInfo{};
        window.serverIndex = 0;
        Wire(&QtSocket::connected, [this] { client.ClientSocket1Connect(); });
        Wire(&QtSocket::readReady, [this] { client.ClientSocket1Read(); });
        Wire(&QtSocket::disconnected, [this] { client.ClientSocket1Disconnect(); });
        QObject::connect(&socket, &QtSocket::failed, [this](const QString& message) {
            errors.push_back(message.toStdString());
        });
        QObject::connect(&socket, &QtSocket::connectFailed, [this](const QString& message) {
            if (client.ConnectFailed())
                errors.push_back(message.toStdString());
        });
    }
    void TearDown() override {
        socket.Close();
        CurrentInfo = WholeInfo{};
    }

    void UseServer(const std::string& address, std::uint16_t port, bool utf8 = false) {
        CurrentInfo.Proxy.ProxyType = "NONE";
        CurrentInfo.ServerNames = {address};
        CurrentInfo.Servers = {{"Test server", address, port, utf8, {}}};
        window.servers = {"Test server"};
    }

    // Waits for the event loop to make `done` true; false after `ms`.
    static bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
        return QTest::qWaitFor(done, ms);
    }

    bool ConnectAndGreet() {
        client.Button1Click();
        return WaitFor([this] {
            return socket.Active() && window.transcript.find("220 ") != std::string::npos;
        });
    }

    bool LookUp(const std::string& word) {
        window.input = word;
        client.Button2Click();
        return WaitFor([this] { return client.CommandState() == Awaited::Plain; });
    }

  private:
    // Exceptions end at the event boundary, as in the program, and fail the test.
    template <typename Signal>
    void Wire(Signal signal, std::function<void()> handler) {
        QObject::connect(&socket, signal, [this, handler] {
            try {
                handler();
            } catch (const std::exception& e) {
                errors.push_back(e.what());
            }
        });
    }
};

}  // namespace lexon::test
