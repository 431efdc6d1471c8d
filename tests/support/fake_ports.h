// A window and a socket that keep what the client does to them, for tests of the
// client logic without widgets or a network.
#pragma once

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "client/ports.h"

namespace lexon::test {

// Each call the client makes is recorded in public fields that a test reads, and the fields
// `input`, `serverIndex` and `answer` preset what the client gets back.
class FakeWindow : public WindowPort {
  public:
    // Only 8-bit appends run `onAppend`; UTF-8 appends do not.
    void AppendTranscript(const std::string& piece) override {
        transcript += piece;
        if (onAppend)
            onAppend();
    }
    // UTF-8 pieces go into the same transcript; `utf8` keeps them apart as well.
    void AppendTranscriptUtf8(const std::string& piece) override {
        transcript += piece;
        utf8 += piece;
    }
    bool TranscriptAtLineStart() const override {
        // A transcript ending in a bare LF counts as mid-line; only an empty one or one ending in
        // CR LF is at a line start.
        return transcript.empty() || transcript.ends_with("\r\n");
    }

    void ShowCompletions(const std::string& text, const std::vector<std::string>& words) override {
        // Each call becomes its own entry, so a test can count how often the list was shown.
        completions.push_back({text, words});
    }
    void ShowStrategies(const std::vector<Strategy>& offered) override {
        strategies.push_back(offered);
    }

    std::string InputText() const override { return input; }
    void SetInputText(const std::string& text) override { input = text; }
    // Unicode and 8-bit input share the one `input` field, so a test sets it once for both paths.
    std::string InputUnicode() const override { return input; }
    void SetInputUnicode(const std::string& text) override { input = text; }

    int ServerIndex() const override { return serverIndex; }

    // Clearing also sets the selection to -1, since no entry is left to select.
    void ClearDatabases() override { databases.clear(), databaseIndex = -1; }
    void AddDatabase(const std::string& line) override { databases.push_back(line); }
    int DatabaseIndex() const override { return databaseIndex; }
    void SetDatabaseIndex(int index) override { databaseIndex = index; }
    std::string DatabaseText() const override {
        // An index out of range, such as -1 after ClearDatabases, yields an empty string instead
        // of failing.
        return databaseIndex >= 0 && databaseIndex < static_cast<int>(databases.size())
                   ? databases[static_cast<std::size_t>(databaseIndex)]
                   : std::string();
    }

    void SetConnected(bool up) override {
        connected = up;
        // `calls` keeps the order of connect and disconnect changes, which `connected` alone would
        // lose.
        calls.push_back(up ? "connected" : "disconnected");
    }

    MsgResult MessageDlg(const std::string& text, MsgKind kind, MsgButtons) override {
        messages.push_back(text);
        messageKinds.push_back(kind);
        // The preset `answer` is returned whatever buttons were offered.
        return answer;
    }

    std::string transcript;
    std::string utf8;
    std::string input;
    std::vector<std::string> servers;
    int serverIndex = -1;
    // The list starts as it would before any server answers: one entry, "All dics", selected at
    // index 0.
    std::vector<std::string> databases{"All dics"};
    int databaseIndex = 0;
    bool connected = false;
    std::vector<std::string> messages;
    std::vector<MsgKind> messageKinds;
    MsgResult answer = MsgResult::Ok;
    std::vector<std::string> calls;
    struct Completions {
        std::string text;
        std::vector<std::string> words;
        // Equality and printing let gtest compare recorded lists and show readable values when
        // they differ.
        bool operator==(const Completions&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Completions& c) {
            out << c.text << ":";
            for (const std::string& word : c.words)
                out << " " << word;
            return out;
        }
    };
    std::vector<Completions> completions;
    std::vector<std::vector<Strategy>> strategies;  // each list shown, in order
    // Runs after each 8-bit append, as an event loop that a box or a wait runs may
    // deliver other events then.
    std::function<void()> onAppend;
};

// Its state changes only through its public fields: `active` and `incoming` are set by the test,
// and the rest record what the client did.
class FakeSocket : public SocketPort {
  public:
    void SetHost(const std::string& h) override { host = h; }
    void SetPort(std::uint16_t p) override { port = p; }
    bool Active() const override { return active; }
    bool Connecting() const override { return connecting; }
    // Open counts the attempt and marks it connecting but never makes the socket active; a test
    // sets `active` itself, as ClientFixture::Up does.
    void Open() override {
        if (host.empty())
            throw std::runtime_error("Host name is empty");
        ++opened;
        connecting = true;
    }
    void Close() override {
        // The old state is taken before clearing, so `onDisconnect` runs only when a live
        // connection closes; closing one still connecting or already closed stays silent.
        const bool wasActive = active;
        active = connecting = false;
        if (wasActive && onDisconnect)
            onDisconnect();
    }
    void SendText(const std::string& text) override {
        // Text sent while inactive is dropped, so `sent` holds only what went out on an open
        // connection.
        if (active)
            sent += text;
    }
    // Each read hands over the pending chunk and empties it, so a second read returns nothing.
    std::string ReceiveText() override { return std::exchange(incoming, std::string()); }

    // The default host is not empty, so Open does not throw before SetHost is called.
    std::string host = "unset";
    std::uint16_t port = 1;
    bool active = false;
    bool connecting = false;
    int opened = 0;
    std::string sent;
    std::string incoming;
    std::function<void()> onDisconnect;
};

}  // namespace lexon::test
