// The test dictd itself, spoken to over a plain socket: it serves every database of
// ours, and it still sends the replies captured in tests/fixtures/replies (a changed
// database source without a new capture would leave the unit tests on stale bytes).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "support/peers.h"
#include "support/temp_dir.h"

namespace lexon::test {
namespace {

class DictConnection {
  public:
    explicit DictConnection(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ < 0)
            throw std::runtime_error("socket failed");
        // A server that stops answering fails the test instead of hanging it.
        timeval timeout{10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            throw std::runtime_error("connect to the test dictd failed");
    }
    DictConnection(const DictConnection&) = delete;
    DictConnection& operator=(const DictConnection&) = delete;
    ~DictConnection() { ::close(fd_); }

    void Send(const std::string& line) {
        const std::string bytes = line + "\r\n";
        ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }

    // One whole reply: lines up to the first status line that is neither a
    // preliminary 1yz one nor inside a text block (110, 112 and 151 open one, a
    // lone "." closes it). Empty when the server closed or went silent first.
    std::string ReadReply() {
        std::string reply;
        bool in_text = false;
        for (;;) {
            const std::string line = ReadLine();
            if (line.empty())
                return {};
            reply += line;
            if (in_text) {
                in_text = line != ".\r\n";
                continue;
            }
            const std::string code = line.substr(0, 3);
            if (code == "110" || code == "112" || code == "151")
                in_text = true;
            else if (code[0] != '1')
                return reply;
        }
    }

  private:
    // One line with its CR LF, or empty on close or time-out.
    std::string ReadLine() {
        for (;;) {
            if (const auto end = buffer_.find("\r\n"); end != std::string::npos) {
                std::string line = buffer_.substr(0, end + 2);
                buffer_.erase(0, end + 2);
                return line;
            }
            char chunk[4096];
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0)
                return {};
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    int fd_ = -1;
    std::string buffer_;
};

// dictd reports its timings in its status lines ("250 ok [d/m/c = 1/0/18; 0.000r
// 0.000u 0.000s]"); they differ from run to run.
std::string WithoutTimings(std::string reply) {
    for (std::size_t at; (at = reply.find(" [d/m/c = ")) != std::string::npos;)
        reply.erase(at, reply.find(']', at) + 1 - at);
    return reply;
}

class DictdTest : public ::testing::Test {
  protected:
    void SetUp() override {
        port_ = DictdPort();
        ASSERT_NE(port_, 0) << kDictdNotRunning;
    }
    std::uint16_t port_ = 0;
};

TEST_F(DictdTest, ListsEveryDatabaseAndSaysGoodbye) {
    DictConnection dict(port_);
    EXPECT_EQ(dict.ReadReply().substr(0, 4), "220 ");

    dict.Send("SHOW DB");
    const std::string reply = dict.ReadReply();
    for (const char* db : {"words", "foods", "accents", "jargon", "devil", "foldoc"})
        EXPECT_NE(reply.find("\r\n" + std::string(db) + " \""), std::string::npos) << db;
    EXPECT_TRUE(reply.starts_with("110 6 databases present\r\n")) << reply;
    EXPECT_TRUE(reply.ends_with("\r\n.\r\n250 ok\r\n")) << reply;

    dict.Send("QUIT");
    EXPECT_EQ(dict.ReadReply().substr(0, 4), "221 ");
}

TEST_F(DictdTest, StillSendsTheCapturedReplies) {
    const std::filesystem::path dir = LEXON_SOURCE_DIR "/tests/fixtures/replies";
    std::ifstream commands(dir / "commands");
    ASSERT_TRUE(commands) << dir / "commands";
    DictConnection dict(port_);
    dict.ReadReply();  // the greeting names this host and this connection
    for (std::string line; std::getline(commands, line);) {
        const auto space = line.find(' ');
        if (line.empty() || line[0] == '#' || space == std::string::npos)
            continue;
        const std::string name = line.substr(0, space);
        dict.Send(line.substr(space + 1));
        EXPECT_EQ(WithoutTimings(dict.ReadReply()),
                  WithoutTimings(ReadBytes(dir / (name + ".bin"))))
            << name << ": run scripts/capture-replies after changing tests/fixtures/dictd";
    }
}

}  // namespace
}  // namespace lexon::test
