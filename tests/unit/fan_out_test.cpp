// "All servers" against fake servers whose chunks arrive in a scripted order: each
// server's block appears whole, in finishing order, and a server that refuses, closes
// mid-reply, goes over budget or stays silent gets its one "!" line.
#include "client/fan_out.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "encoding/utf_table.h"
#include "support/fake_ports.h"
#include "support/settings_fixture.h"

namespace lexon::test {
namespace {

using std::chrono::milliseconds;

// Closes the connection instead of sending bytes.
const std::string kClose = "<close>";

// Builds a complete DEFINE reply: the 150 count, then one 151 block per definition whose body line
// names the server and ends with a lone dot, then 250. The names show whose text landed in which
// block.
std::string Reply(const std::string& name, int definitions) {
    std::string reply = "150 " + std::to_string(definitions) + " definitions retrieved\r\n";
    for (int i = 0; i < definitions; ++i)
        reply += "151 \"lex\" db" + std::to_string(i) + " \"" + name + " book\"\r\n" + name +
                 " says lex, part " + std::to_string(i) + "\r\n.\r\n";
    return reply + "250 ok\r\n";
}

// The chunks of each server, by caption, cut mid-line where it hurts.
std::map<std::string, std::vector<std::string>> Scripts() {
    // Alpha and Beta are cut inside their replies, so a block must be held until its reply ends.
    // Closing closes 60 bytes in. Big sends one 3000-byte line, past the 2000-byte reply budget
    // set in SetUp. Silent has no chunks, so only TimedOut ends it.
    const std::string alpha = Reply("Alpha", 1);
    const std::string beta = Reply("Beta", 2);
    return {
        {"Alpha", {"220 a\r\n", alpha.substr(0, 40), alpha.substr(40)}},
        {"Beta", {"220 b\r\n", beta.substr(0, 30), beta.substr(30, 50), beta.substr(80)}},
        {"Refusing", {"421 busy\r\n"}},
        {"Closing", {"220 c\r\n", Reply("Closing", 1).substr(0, 60), kClose}},
        {"Big",
         {"220 d\r\n", "150 1 definitions retrieved\r\n151 \"lex\" x \"X\"\r\n" +
                           std::string(3000, 'x') + "\r\n"}},
        {"Silent", {}},
    };
}

// SetUp gives server i the address 10.0.0.(i+1), which the expected lines quote, so this order
// fixes both addresses and socket indexes.
const std::vector<std::string> kCaptions = {"Alpha",   "Beta", "Refusing",
                                            "Closing", "Big",  "Silent"};

struct Case {
    const char* name;
    // Which server's next chunk comes, in order; each step takes 10 ms.
    std::vector<std::string> order;
    // The program's own lines of the look-up, in order.
    std::vector<std::string> lines;
};

class FanOutFixture : public SettingsFixture {
  protected:
    FakeWindow window;
    std::vector<FakeSocket*> sockets;
    // The fake clock handed to FanOut. Only Play moves it, 10 ms a step, so Alpha's last chunk,
    // the fifth step of QuickFirst, reads 50 ms. Tests that skip Play report 0 ms.
    std::chrono::steady_clock::time_point now{};
    std::unique_ptr<FanOut> fanOut;

    // The socket factory keeps sockets in creation order and wires each disconnect back to
    // Disconnected with the server's index, so closing a fake socket reports like a real drop.
    void SetUp() override {
        SetUTFTable({});
        CurrentInfo = WholeInfo{};
        CurrentInfo.Proxy.ProxyType = "NONE";
        for (std::size_t i = 0; i < kCaptions.size(); ++i) {
            const std::string address = "10.0.0." + std::to_string(i + 1);
            CurrentInfo.ServerNames.push_back(address);
            CurrentInfo.Servers.push_back({kCaptions[i], address, 2628, false, {}});
        }
        fanOut = std::make_unique<FanOut>(
            window, files,
            [this](std::size_t index) {
                auto socket = std::make_unique<FakeSocket>();
                socket->onDisconnect = [this, index] { fanOut->Disconnected(index); };
                sockets.push_back(socket.get());
                return socket;
            },
            [this] { return now; });
        Budgets budgets;
        budgets.reply = 2000;
        fanOut->SetBudgets(budgets);
    }
    // CurrentInfo is global, so the six fake servers are cleared for later tests.
    void TearDown() override { CurrentInfo = WholeInfo{}; }

    // Sockets are indexed by server, which relies on LookUp creating one socket per server in
    // server order. The first data for a connecting socket first marks it connected and calls
    // Connected, because a connect comes before any read.
    void Deliver(std::size_t index, const std::string& chunk) {
        FakeSocket& socket = *sockets[index];
        if (chunk == kClose) {
            socket.Close();
            return;
        }
        if (socket.connecting) {
            socket.connecting = false;
            socket.active = true;
            fanOut->Connected(index);
        }
        socket.incoming = chunk;
        fanOut->Read(index);
    }

    // Each caption's entries take its script's chunks in turn, so a case names a caption no more
    // times than its script has chunks. The clock moves before each delivery.
    void Play(const std::vector<std::string>& order) {
        std::map<std::string, std::vector<std::string>> scripts = Scripts();
        std::map<std::string, std::size_t> next;
        for (const std::string& caption : order) {
            now += milliseconds(10);
            const auto index = static_cast<std::size_t>(
                std::find(kCaptions.begin(), kCaptions.end(), caption) - kCaptions.begin());
            Deliver(index, scripts[caption][next[caption]++]);
        }
    }

    // getline splits only at LF, so the trailing CR is removed. Lines starting "== ", "! " or "> "
    // are the program's own; the rest is server text.
    std::vector<std::string> OwnLines() const {
        std::vector<std::string> lines;
        std::istringstream in(window.transcript);
        for (std::string line; std::getline(in, line);) {
            if (line.ends_with('\r'))
                line.pop_back();
            if (line.starts_with("== ") || line.starts_with("! ") || line.starts_with("> "))
                lines.push_back(line);
        }
        return lines;
    }

    // The text from a server's header to the next line of the program's own.
    std::string Block(const std::string& caption) const {
        const std::size_t start = window.transcript.find("== " + caption + " ");
        if (start == std::string::npos)
            return {};
        std::size_t end = window.transcript.size();
        for (const char* next : {"\r\n== ", "\r\n! ", "\r\n> "})
            end = std::min(end, window.transcript.find(next, start));
        return window.transcript.substr(start, end - start);
    }
};

class FanOutTest : public FanOutFixture, public ::testing::WithParamInterface<Case> {};

// Running stays true after every script because Silent never answered, and TimedOut then ends the
// look-up. Though chunks of several servers were interleaved, each block must hold its own reply
// from the first 151 line to 250 and no body line of any other server.
TEST_P(FanOutTest, BlocksComeWholeInFinishingOrder) {
    fanOut->LookUp("lex");
    for (const FakeSocket* socket : sockets)
        EXPECT_TRUE(socket->connecting);
    Play(GetParam().order);
    EXPECT_TRUE(fanOut->Running());
    fanOut->TimedOut();
    EXPECT_FALSE(fanOut->Running());

    EXPECT_THAT(OwnLines(), ::testing::ElementsAreArray(GetParam().lines));
    for (const char* caption : {"Alpha", "Beta"}) {
        const std::string block = Block(caption);
        // The body as received, from its first definition to its status line.
        const std::string reply = Reply(caption, caption == std::string("Alpha") ? 1 : 2);
        EXPECT_THAT(block, ::testing::HasSubstr(reply.substr(reply.find("151 ")))) << caption;
        for (const char* other : {"Alpha", "Beta", "Closing", "Big"}) {
            if (other == std::string(caption))
                continue;
            EXPECT_THAT(block, ::testing::Not(::testing::HasSubstr(std::string(other) + " says")))
                << caption << " holds " << other;
        }
    }
    // Every server was asked in every database.
    EXPECT_EQ(sockets[0]->sent, "DEFINE * lex\r\n");
    EXPECT_EQ(sockets[1]->sent, "DEFINE * lex\r\n");
}

// Both interleavings meet the same three failures; only their place differs, following when each
// happened.
const std::vector<std::string> kFailures = {
    "! Refusing (10.0.0.3): Server did not greet; connection closed",
    "! Closing (10.0.0.4): the connection ended before the reply",
    "! Big (10.0.0.5): Reply over 2000 bytes, connection closed",
};

// In SlowOvertakes, Refusing fails at 10 ms, Big at 90, Beta ends at 100, Closing at 120 and Alpha
// at 130. So Alpha prints after Beta, though its first chunk came earlier. The last argument names
// each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Interleavings, FanOutTest,
    ::testing::Values(Case{"QuickFirst",
                           {"Alpha", "Beta", "Alpha", "Beta", "Alpha", "Refusing", "Closing",
                            "Closing", "Closing", "Big", "Big", "Beta", "Beta"},
                           {"== Alpha (10.0.0.1): 1 entries, 50 ms", kFailures[0], kFailures[1],
                            kFailures[2], "== Beta (10.0.0.2): 2 entries, 130 ms",
                            "! Silent (10.0.0.6): no answer within 20 seconds",
                            "> 2 of 6 servers answered in 130 ms"}},
                      Case{"SlowOvertakes",
                           {"Refusing", "Alpha", "Beta", "Beta", "Alpha", "Big", "Beta", "Closing",
                            "Big", "Beta", "Closing", "Closing", "Alpha"},
                           {kFailures[0], kFailures[2], "== Beta (10.0.0.2): 2 entries, 100 ms",
                            kFailures[1], "== Alpha (10.0.0.1): 1 entries, 130 ms",
                            "! Silent (10.0.0.6): no answer within 20 seconds",
                            "> 2 of 6 servers answered in 130 ms"}}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// Each reply fits its own budget; together they do not, and the server that would
// pass the whole look-up's budget is given up, its connection closed.
TEST_F(FanOutFixture, TheLookUpHasABudgetOverAllServers) {
    // Each reply is over 600 bytes, under the 1000-byte budget for the look-up but not twice.
    // Alpha's is counted first, and Beta's would pass the total, so Beta is dropped. Deliver never
    // moves the clock, hence 0 ms. The other four got nothing, so TimedOut reports them silent.
    Budgets budgets;
    budgets.lookUp = 1000;
    fanOut->SetBudgets(budgets);
    fanOut->LookUp("lex");
    for (std::size_t index : {0, 1}) {
        Deliver(index, "220 hi\r\n");
        Deliver(index, "150 1 definitions retrieved\r\n151 \"lex\" d \"D\"\r\n" +
                           std::string(600, 'a') + "\r\n.\r\n250 ok\r\n");
    }
    fanOut->TimedOut();
    EXPECT_THAT(OwnLines(),
                ::testing::ElementsAre(
                    "== Alpha (10.0.0.1): 1 entries, 0 ms",
                    "! Beta (10.0.0.2): the look-up is over 1000 bytes across all servers",
                    "! Refusing (10.0.0.3): no answer within 20 seconds",
                    "! Closing (10.0.0.4): no answer within 20 seconds",
                    "! Big (10.0.0.5): no answer within 20 seconds",
                    "! Silent (10.0.0.6): no answer within 20 seconds",
                    "> 1 of 6 servers answered in 0 ms"));
    EXPECT_FALSE(sockets[1]->active);
}

// Each look-up is echoed as it begins, so a word given while another runs stands
// below that one's summary and above its own lines.
TEST_F(FanOutFixture, EachLookUpIsEchoedAboveItsOwnBlocks) {
    // A reference, so later reads see the transcript as it grows. The second LookUp, made while
    // the first runs, waits: its echo appears only after TimedOut ends the first and prints its
    // summary. Running is then true again because the second has begun.
    const std::string& text = window.transcript;
    fanOut->LookUp("lex");
    fanOut->LookUp("lexicon");
    EXPECT_EQ(text.find("< lexicon"), std::string::npos) << "not begun yet";
    fanOut->TimedOut();
    const std::size_t first = text.find("\r\n< lex\r\n");
    const std::size_t summary = text.find("> 0 of 6 servers answered");
    const std::size_t second = text.find("\r\n< lexicon\r\n");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_LT(first, text.find("! Alpha"));
    EXPECT_LT(summary, second) << text;
    EXPECT_TRUE(fanOut->Running());
}

}  // namespace
}  // namespace lexon::test
