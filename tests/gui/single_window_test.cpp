// The window's listener as a peer that breaks the rules sees it: a connection carries
// one request line of at most 256 KiB, and one that sends more is let go.
#include <gtest/gtest.h>

#include <QLocalSocket>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "ui/app/command_line.h"
#include "ui/app/single_instance.h"

namespace lexon::test {
namespace {

constexpr std::size_t kMax = 256 * 1024;

class SingleWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(window.First());
        QObject::connect(&peer, &QLocalSocket::readyRead,
                         [this] { answer += peer.readAll().toStdString(); });
    }

    // Connects as a second start does, without keeping to its rules.
    void Connect() {
        peer.connectToServer(QString::fromStdU16String(window.SocketPath().u16string()));
        ASSERT_TRUE(peer.waitForConnected(5000)) << peer.errorString().toStdString();
    }

    bool ClosedByTheWindow() {
        return QTest::qWaitFor([this] { return peer.state() == QLocalSocket::UnconnectedState; },
                               10000);
    }

    TempDir folder;
    SingleWindow window{folder.path()};
    QLocalSocket peer;
    std::string answer;  // what the window wrote back
};

TEST_F(SingleWindowTest, AConnectionCarriesOneLineOfAtMost256KiB) {
    std::vector<std::size_t> taken;  // the length of each word taken
    QObject::connect(&window, &SingleWindow::requested,
                     [&taken](const Request& request, const std::function<void()>& done) {
                         taken.push_back(request.text.size());
                         done();
                     });
    ASSERT_TRUE(window.Listen());
    const std::string word = EncodeRequest({Request::Kind::Word, "apple"});
    const std::string longText = "apple" + std::string(kMax - word.size(), 'w');
    const std::string longest = EncodeRequest({Request::Kind::Word, longText});
    const struct {
        const char* name;
        std::string sent;
        std::vector<std::size_t> taken;
        std::string answer;
    } cases[] = {
        {"a line of 256 KiB", longest, {longText.size()}, "ok\n"},
        {"more than 256 KiB without a line end", std::string(kMax + 1, 'w'), {}, ""},
        {"a line of more than 256 KiB", longest.substr(0, longest.size() - 1) + "w\n", {}, ""},
        {"two requests", word + word, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        taken.clear();
        answer.clear();
        Connect();
        peer.write(c.sent.data(), std::ssize(c.sent));
        ASSERT_TRUE(ClosedByTheWindow());
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(answer, c.answer);
    }
}

// A peer that sends on while its request waits to be carried out is let go, and the
// window's answer finds it gone.
TEST_F(SingleWindowTest, MoreAfterTheRequestEndsTheConnection) {
    std::vector<std::function<void()>> waiting;
    QObject::connect(
        &window, &SingleWindow::requested,
        [&waiting](const Request&, const std::function<void()>& done) { waiting.push_back(done); });
    ASSERT_TRUE(window.Listen());
    Connect();
    const std::string word = EncodeRequest({Request::Kind::Word, "apple"});
    peer.write(word.data(), std::ssize(word));
    ASSERT_TRUE(QTest::qWaitFor([&waiting] { return waiting.size() == 1; }));
    peer.write(word.data(), std::ssize(word));
    EXPECT_TRUE(ClosedByTheWindow());
    EXPECT_EQ(waiting.size(), 1u);
    waiting.front()();
}

}  // namespace
}  // namespace lexon::test
