// Commands given back to back, held until the greeting (directly or through a proxy)
// or typed fast on a live connection: each reply is read by the rules of its own
// command, in order, just as it is when the command is given alone, however the
// replies are cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/bytes.h"
#include "support/client_fixture.h"

namespace lexon::test {
namespace {

const std::string kDefinitions =
    "150 1 definitions retrieved\r\n151 \"dog\" wn \"WordNet\"\r\ndog\r\n  a pet\r\n.\r\n"
    "250 ok\r\n";
const std::string kDatabases = "110 1 databases present\r\nwn \"WordNet\"\r\n.\r\n250 ok\r\n";
const std::string kHelp =
    "113 help text follows\r\nDEFINE database word\r\n250 ok in a text\r\n.\r\n250 ok\r\n";

// What the user gives ("D" is the button), the line that goes out and the reply.
struct Command {
    const char* given;
    const char* line;
    const std::string& reply;
};
const Command kWord{"dog", "DEFINE * dog\r\n", kDefinitions};
const Command kList{"D", "SHOW DB\r\n", kDatabases};
const Command kRaw{"!HELP", "HELP\r\n", kHelp};

enum class Mode { Live, BeforeGreeting, ThroughProxy };

std::string NoMarks(std::string text) {
    std::erase(text, '#');
    return text;
}

class QueueTest : public ClientFixture {
  protected:
    void Give(const Command& c) {
        if (std::string(c.given) == "D")
            client.DefDBClick();
        else
            Send(c.given);
    }

    // The command alone on a live connection: what its reply adds to the transcript.
    std::string Alone(const Command& c) {
        Run(Mode::Live, {&c}, {c.reply});
        return shown;
    }

    // The commands given in the mode, then the replies in the given chunks.
    void Run(Mode mode, const std::vector<const Command*>& commands,
             const std::vector<std::string>& chunks) {
        window.transcript.clear();
        window.databases = {"All dics"};
        socket.sent.clear();
        CurrentInfo.Proxy.ProxyType = mode == Mode::ThroughProxy ? "SOCKS5" : "NONE";
        CurrentInfo.Proxy.ProxyAuth = "NO";
        if (mode == Mode::Live)
            Connect();
        else
            Up();
        std::string lines;
        for (const Command* c : commands) {
            Give(*c);
            lines += c->line;
        }
        if (mode == Mode::ThroughProxy)
            Receive(Bytes({5, 0}));
        heldUntilGreeting = socket.sent.find(commands.front()->line) == std::string::npos;
        if (mode == Mode::BeforeGreeting)
            Receive("220 ready\r\n");
        if (mode == Mode::ThroughProxy)
            Receive(Bytes({5, 0, 0, 1, 0, 0, 0, 0, 0, 0}) + "220 ready\r\n");
        sentInOrder = socket.sent.ends_with(lines);
        const std::size_t mark = window.transcript.size();
        for (const std::string& chunk : chunks)
            Receive(chunk);
        shown = Since(mark);
    }

    std::string shown;
    bool heldUntilGreeting = false;
    bool sentInOrder = false;
};

TEST_F(QueueTest, EachReplyIsReadAsItsOwnCommandsReply) {
    const struct {
        const char* name;
        const Command& first;
        const Command& second;
    } pairs[] = {
        {"word + D", kWord, kList},
        {"D + word", kList, kWord},
        {"raw + word", kRaw, kWord},
    };
    const struct {
        const char* name;
        Mode mode;
    } modes[] = {
        {"live", Mode::Live},
        {"before the greeting", Mode::BeforeGreeting},
        {"through a SOCKS5 handshake", Mode::ThroughProxy},
    };
    const std::string wordAlone = NoMarks(Alone(kWord));
    for (const auto& pair : pairs) {
        const std::string expected = Alone(pair.first) + Alone(pair.second);
        const std::string both = pair.first.reply + pair.second.reply;
        const bool plainFirst = &pair.first == &kRaw;
        for (const auto& m : modes) {
            SCOPED_TRACE(std::string(pair.name) + ", " + m.name);
            Run(m.mode, {&pair.first, &pair.second}, {both});
            EXPECT_EQ(heldUntilGreeting, m.mode != Mode::Live);
            EXPECT_TRUE(sentInOrder) << socket.sent;
            EXPECT_EQ(shown, expected) << "both replies in one chunk";
            EXPECT_EQ(window.databases.size(), plainFirst ? 1u : 2u);
            EXPECT_EQ(client.CommandState(), Awaited::Plain);

            // Cut anywhere: the same text, but for the marks, and for the blank lines
            // that text shown as it comes gets from the chunks it arrives in. Once the
            // commands are out, the mode makes no difference, so one byte at a time is
            // enough for the held ones.
            std::vector<std::vector<std::string>> cuts;
            for (std::size_t at = 1; m.mode == Mode::Live && at < both.size(); ++at)
                cuts.push_back({both.substr(0, at), both.substr(at)});
            cuts.emplace_back();
            for (char b : both)
                cuts.back().emplace_back(1, b);
            for (const auto& chunks : cuts) {
                Run(m.mode, {&pair.first, &pair.second}, chunks);
                const std::string how = "cut at " + std::to_string(chunks.front().size());
                if (plainFirst) {
                    EXPECT_TRUE(NoMarks(shown).ends_with(wordAlone)) << how;
                } else {
                    ASSERT_EQ(NoMarks(shown), NoMarks(expected)) << how;
                }
                ASSERT_EQ(client.CommandState(), Awaited::Plain) << how;
            }
        }
    }
}

// A server that does not greet will not serve the connection: the client shows its
// line, closes the connection itself and says so; nothing is sent to it, held or typed
// later, and the next command connects anew.
TEST_F(QueueTest, AServerThatDoesNotGreetIsLeft) {
    const std::string told = "! Server did not greet; connection closed\r\n";
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "commands held" : "nothing held");
        socket.Close();
        window.transcript.clear();
        socket.sent.clear();
        socket.opened = 0;
        Up();
        if (held) {
            Send("dog");
            client.DefDBClick();
        }
        Receive("421 busy\r\n");
        EXPECT_EQ(window.transcript,
                  std::string(held ? "\r\n< dog\r\n" : "") + "421 busy\r\n" + told);
        EXPECT_EQ(socket.sent, "");
        EXPECT_FALSE(socket.active);
        EXPECT_FALSE(window.connected);
        EXPECT_EQ(client.CommandState(), Awaited::Plain);

        Send("cat");
        EXPECT_EQ(socket.opened, 1) << "the next command connects anew";
        EXPECT_EQ(socket.sent, "");
        Up();
        Receive("220 ready\r\n");
        EXPECT_EQ(socket.sent, "DEFINE * cat\r\n");
    }
}

// Storing a database list may wait for another copy's save, and a box may open while
// a reply is read: both run the event loop, which can deliver the next read then. It
// is read once the read under way has ended, as if both had come in one.
TEST_F(QueueTest, AReadDeliveredDuringAReadWaitsForIt) {
    Run(Mode::Live, {&kWord, &kList}, {kDefinitions + kDatabases});
    const std::string together = NoMarks(shown);
    const std::vector<std::string> databases = window.databases;

    client.DropConnection();
    window.transcript.clear();
    window.databases = {"All dics"};
    Connect();
    Give(kWord);
    Give(kList);
    const std::size_t mark = window.transcript.size();
    bool delivered = false;
    window.onAppend = [&] {
        if (std::exchange(delivered, true))
            return;
        socket.incoming = kDatabases;
        client.ClientSocket1Read();
    };
    Receive(kDefinitions);
    window.onAppend = nullptr;
    EXPECT_EQ(NoMarks(Since(mark)), together);
    EXPECT_EQ(window.databases, databases);
    EXPECT_EQ(client.CommandState(), Awaited::Plain);
}

TEST_F(QueueTest, ClosingDropsWhatWasHeldAndAwaited) {
    for (bool greeted : {false, true}) {
        SCOPED_TRACE(greeted ? "sent" : "held");
        if (greeted)
            Connect();
        else
            Up();
        Send("dog");
        Send("!HELP");
        socket.Close();
        EXPECT_EQ(client.CommandState(), Awaited::Plain);
        socket.sent.clear();
        window.transcript.clear();
        Connect();
        EXPECT_EQ(socket.sent, "");
        Receive(kDefinitions);
        EXPECT_EQ(window.transcript, kDefinitions + " \r\n") << "text that nothing awaits";
    }
}

}  // namespace
}  // namespace lexon::test
