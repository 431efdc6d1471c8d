#include "client/fan_out.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <numeric>
#include <utility>

#include "base/translation.h"
#include "client/transcript.h"

namespace lexon {
namespace {

std::size_t LineEnds(const std::string& piece) {
    return static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '\n'));
}

// The last line that the client itself added to say why it stopped ("! Reply over ...,
// connection closed"), without its "! ".
std::string LastNotice(const std::string& text) {
    for (std::size_t end = text.size(); end > 0;) {
        const std::size_t start = text.rfind('\n', end - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        if (text.compare(from, 2, "! ") == 0) {
            const std::string line = text.substr(from + 2, end - from - 2);
            return line.substr(0, line.find_last_not_of("\r\n") + 1);
        }
        if (start == std::string::npos)
            break;
        end = start;
    }
    return {};
}

}  // namespace

// One server of the look-up: a client of its own, whose window collects the text
// that the main window would have shown, until the block is whole.
class FanOut::Member : public WindowPort {
  public:
    Member(std::size_t index, WindowPort& window, SettingsFiles& settings,
           std::unique_ptr<SocketPort> socket)
        : index_(index),
          window_(window),
          socket_(std::move(socket)),
          client_(*this, *socket_, settings) {}

    void AppendTranscript(const std::string& piece) override { Keep(piece, Charset::Local); }
    void AppendTranscriptUtf8(const std::string& piece) override { Keep(piece, Charset::Utf8); }
    // The count of a reply of definitions is the piece that comes next.
    void MarkReplyStart() override { countNext_ = true; }
    bool TranscriptAtLineStart() const override {
        return pieces_.empty() || pieces_.back().second.ends_with("\r\n");
    }
    // Completion's words are for the input line, whichever server gave them.
    void ShowCompletions(const std::string& text, const std::vector<std::string>& words) override {
        window_.ShowCompletions(text, words);
    }
    std::string InputText() const override { return {}; }
    void SetInputText(const std::string&) override {}
    std::string InputUnicode() const override { return {}; }
    void SetInputUnicode(const std::string&) override {}
    int ServerIndex() const override { return static_cast<int>(index_); }
    // Every database: "All dics" stays selected.
    void ClearDatabases() override {}
    void AddDatabase(const std::string&) override {}
    int DatabaseIndex() const override { return 0; }
    void SetDatabaseIndex(int) override {}
    std::string DatabaseText() const override { return {}; }
    void SetConnected(bool) override {}
    MsgResult MessageDlg(const std::string&, MsgKind, MsgButtons) override { return MsgResult::Ok; }

    // The text so far, all of it, as the charset-blind bytes it is.
    std::string Text() const {
        std::string text;
        for (const auto& piece : pieces_)
            text += piece.second;
        return text;
    }
    // Appends the block to the main window, in the charsets it came in.
    void ShowIn(WindowPort& window) const {
        for (const auto& [charset, piece] : pieces_)
            AppendText(window, piece, charset);
        if (!TranscriptAtLineStart())
            AppendText(window, "\r\n");
    }
    // The number of entries the server announced; "0" when it found none.
    std::string EntryCount() const { return count_.empty() ? std::string("0") : count_; }
    void ClearText() {
        count_.clear();
        pieces_.clear();
        pieces_.shrink_to_fit();
        bytes_ = lines_ = 0;
    }

    std::size_t Bytes() const { return bytes_; }
    std::size_t Lines() const { return lines_; }
    SocketPort& Socket() { return *socket_; }
    DictClient& Client() { return client_; }
    const ServersRec& Server() const { return CurrentInfo.Servers[index_]; }

    State state = State::Idle;
    bool reading = false;  // its bytes are being read
    bool closed = false;   // the connection ended during that read
    long long ms = 0;      // how long it took to answer or fail

  private:
    void Keep(const std::string& piece, Charset charset) {
        if (piece.empty())
            return;
        if (std::exchange(countNext_, false)) {
            const std::size_t first = piece.find_first_not_of(' ');
            count_.clear();
            if (first != std::string::npos)
                count_ = piece.substr(first, piece.find_last_not_of(' ') + 1 - first);
        }
        bytes_ += piece.size();
        lines_ += LineEnds(piece);
        if (!pieces_.empty() && pieces_.back().first == charset)
            pieces_.back().second += piece;
        else
            pieces_.emplace_back(charset, piece);
    }

    std::size_t index_;
    WindowPort& window_;
    std::unique_ptr<SocketPort> socket_;
    DictClient client_;
    std::vector<std::pair<Charset, std::string>> pieces_;
    std::size_t bytes_ = 0;
    std::size_t lines_ = 0;
    std::string count_;
    bool countNext_ = false;
};

FanOut::FanOut(WindowPort& window, SettingsFiles& settings, SocketMaker makeSocket, Clock clock)
    : window_(window),
      settings_(settings),
      makeSocket_(std::move(makeSocket)),
      clock_(std::move(clock)) {}

FanOut::~FanOut() = default;

void FanOut::SetBudgets(const Budgets& budgets) {
    budgets_ = budgets;
    for (const auto& member : members_)
        member->Client().SetBudgets(budgets);
}

SocketPort& FanOut::SocketOf(std::size_t index) {
    return members_.at(index)->Socket();
}

void FanOut::Reset() {
    running_ = false;
    queued_.clear();
    firstAnswered_ = -1;
    // Closing tells of the end: nobody waits for these servers any more.
    for (const auto& member : members_)
        member->state = State::Idle;
    for (const auto& member : members_)
        if (member->Socket().Active() || member->Socket().Connecting())
            member->Socket().Close();
    members_.clear();
}

void FanOut::LookUp(const std::string& word) {
    if (running_) {
        queued_.push_back(word);
        return;
    }
    Begin(word);
}

// The servers are those listed when the first look-up needs them (and again once a
// link has listed one more); each keeps its connection for the next look-up, as a
// single server's does.
void FanOut::Begin(const std::string& word) {
    if (members_.size() != CurrentInfo.Servers.size())
        Reset();
    if (members_.empty())
        for (std::size_t i = 0; i < CurrentInfo.Servers.size(); ++i) {
            members_.push_back(std::make_unique<Member>(i, window_, settings_, makeSocket_(i)));
            members_.back()->Client().SetBudgets(budgets_);
        }
    started_ = clock_();
    running_ = true;
    if (onLookUp_)
        onLookUp_();
    answered_ = shownBytes_ = shownLines_ = 0;
    AddLine(window_, "\r\n< " + word, Charset::Utf8);
    window_.MarkEcho();
    // Those that answered quickest last time are asked first: the first block comes
    // as soon as it can.
    std::vector<std::size_t> order(members_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto quickness = [this](std::size_t i) {
        const Member& member = *members_[i];
        return member.state == State::Answered ? member.ms : std::numeric_limits<long long>::max();
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return quickness(a) < quickness(b); });
    for (const auto& member : members_) {
        member->ClearText();
        member->state = State::Waiting;
        member->closed = false;
    }
    for (const std::size_t i : order)
        if (members_[i]->state == State::Waiting) {
            try {
                members_[i]->Client().LookUpUnechoed(word);
            } catch (const std::exception& e) {
                Fail(i, e.what());
                continue;
            }
            Check(i);
        }
    EndIfAllDone();
}

void FanOut::Complete(const std::string& text) {
    if (members_.empty())
        return;
    const std::size_t index = firstAnswered_ >= 0 ? static_cast<std::size_t>(firstAnswered_) : 0;
    members_[index]->Client().Complete(text);
}

void FanOut::Connected(std::size_t index) {
    members_.at(index)->Client().ClientSocket1Connect();
}

// What the client closes itself while reading (a server that does not greet, a reply
// over budget) ends the member after the read, once the client's line says why.
void FanOut::Read(std::size_t index) {
    Member& member = *members_.at(index);
    member.reading = true;
    struct Done {
        Member& m;
        ~Done() { m.reading = false; }
    } done{member};
    member.Client().ClientSocket1Read();
    member.reading = false;
    Check(index);
    EndIfAllDone();
}

void FanOut::Disconnected(std::size_t index) {
    Member& member = *members_.at(index);
    member.Client().ClientSocket1Disconnect();
    if (member.reading) {
        member.closed = true;
        return;
    }
    if (member.state == State::Waiting) {
        Fail(index, LastNotice(member.Text()));
        EndIfAllDone();
    }
}

void FanOut::ConnectFailed(std::size_t index, const std::string& message) {
    Member& member = *members_.at(index);
    member.Client().ConnectFailed();
    if (member.state == State::Waiting) {
        Fail(index, message);
        EndIfAllDone();
    }
}

void FanOut::TimedOut() {
    if (!running_)
        return;
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (members_[i]->state == State::Waiting)
            //: Why a server of "All servers" was given up.
            Fail(i, Tr("Client", "no answer within 20 seconds"));
    EndIfAllDone();
}

// A member has answered once nothing it was asked is awaited any more: the
// definitions, and the similar words when it had none.
void FanOut::Check(std::size_t index) {
    Member& member = *members_[index];
    if (member.state != State::Waiting)
        return;
    if (member.closed || !(member.Socket().Active() || member.Socket().Connecting())) {
        Fail(index, LastNotice(member.Text()));
        return;
    }
    if (const std::string budget = LookUpBudgetPassed(); !budget.empty()) {
        //: %1 is a size or a number of lines.
        Fail(index, Format(Tr("Client", "the look-up is over %1 across all servers"), {budget}));
        return;
    }
    if (member.Client().CommandState() == Awaited::Plain)
        Answer(index);
}

// What the shown blocks and those still being collected hold together.
std::string FanOut::LookUpBudgetPassed() const {
    std::size_t bytes = shownBytes_;
    std::size_t lines = shownLines_;
    for (const auto& member : members_)
        if (member->state == State::Waiting) {
            bytes += member->Bytes();
            lines += member->Lines();
        }
    if (bytes > budgets_.lookUp)
        return SizeText(budgets_.lookUp);
    return lines > budgets_.lookUpLines ? LinesText(budgets_.lookUpLines) : std::string();
}

void FanOut::Answer(std::size_t index) {
    Member& member = *members_[index];
    member.state = State::Answered;
    member.ms = ElapsedMs();
    if (answered_++ == 0) {
        firstAnswered_ = static_cast<int>(index);
        window_.MarkReplyStart();
    }
    const ServersRec& server = member.Server();
    AddLine(window_,
            Format(
                //: The header of one server's block: %1 the server's caption, %2
                //: its address, %3 the number of entries, %4 the milliseconds.
                Tr("Client", "== %1 (%2): %3 entries, %4 ms"),
                {server.Caption, server.Address, member.EntryCount(), std::to_string(member.ms)}));
    member.ShowIn(window_);
    shownBytes_ += member.Bytes();
    shownLines_ += member.Lines();
    member.ClearText();
}

// A connection left behind would deliver the late reply into the next look-up.
void FanOut::Fail(std::size_t index, const std::string& reason) {
    Member& member = *members_[index];
    member.state = State::Failed;
    member.ms = ElapsedMs();
    if (member.Socket().Active() || member.Socket().Connecting())
        member.Client().DropConnection();
    member.ClearText();
    const ServersRec& server = member.Server();
    AddLine(window_,
            Format(
                //: %1 is the server's caption, %2 its address, %3 why it gave no answer.
                Tr("Client", "! %1 (%2): %3"),
                {server.Caption, server.Address,
                 reason.empty() ? Tr("Client", "the connection ended before the reply") : reason}));
}

void FanOut::EndIfAllDone() {
    if (!running_ || std::any_of(members_.begin(), members_.end(),
                                 [](const auto& m) { return m->state == State::Waiting; }))
        return;
    running_ = false;
    AddLine(window_, Format(
                         //: %1 servers of %2 answered; %3 is the milliseconds.
                         Tr("Client", "> %1 of %2 servers answered in %3 ms"),
                         {std::to_string(answered_), std::to_string(members_.size()),
                          std::to_string(ElapsedMs())}));
    window_.ShowReplyStart();
    if (!queued_.empty()) {
        std::string next = std::move(queued_.front());
        queued_.pop_front();
        Begin(next);
    }
}

long long FanOut::ElapsedMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - started_).count();
}

}  // namespace lexon
