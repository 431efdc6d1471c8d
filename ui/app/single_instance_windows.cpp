#include <windows.h>
// After <windows.h>, which it needs.
#include <sddl.h>

#include <QCryptographicHash>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWinEventNotifier>
#include <algorithm>
#include <iostream>
#include <thread>
#include <vector>

#include "base/errors.h"
#include "base/handle_windows.h"
#include "base/translation.h"
#include "ui/app/single_instance.h"

namespace lexon {
namespace {

// Reads or writes through an overlapped pipe, waiting at most until `deadline`.
bool Transfer(HANDLE pipe, bool write, char* data, DWORD size, DWORD& done,
              std::chrono::steady_clock::time_point deadline) {
    Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    OVERLAPPED overlapped{};
    overlapped.hEvent = event.get();
    const BOOL started = write ? ::WriteFile(pipe, data, size, nullptr, &overlapped)
                               : ::ReadFile(pipe, data, size, nullptr, &overlapped);
    if (!started && ::GetLastError() != ERROR_IO_PENDING)
        return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (::WaitForSingleObject(event.get(), static_cast<DWORD>(std::max<long long>(
                                               left.count(), 0))) != WAIT_OBJECT_0) {
        ::CancelIo(pipe);
        ::GetOverlappedResult(pipe, &overlapped, &done, TRUE);
        throw RuntimeError(Tr("CommandLine",
                              "The running window has the request but has not carried it out "
                              "yet (is a dialog open there?)"));
    }
    return ::GetOverlappedResult(pipe, &overlapped, &done, FALSE) != 0;
}

// This user's SID as text, for the names and access lists that are this user's alone;
// empty when the system does not tell.
std::wstring ThisUser() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    const Handle owned(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> buffer(size);
    LPWSTR text = nullptr;
    if (size == 0 || !::GetTokenInformation(token, TokenUser, buffer.data(), size, &size) ||
        !::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text))
        return {};
    std::wstring user = text;
    ::LocalFree(text);
    return user;
}

// Security attributes whose access list admits this user alone, and nobody else
// (nor what the parent object would pass on).
class ThisUserOnly {
  public:
    ThisUserOnly() {
        const std::wstring sddl = L"D:P(A;;GA;;;" + ThisUser() + L")";
        if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                                    &descriptor_, nullptr))
            throw RuntimeError("error " + std::to_string(::GetLastError()));
        attributes_.lpSecurityDescriptor = descriptor_;
    }
    ThisUserOnly(const ThisUserOnly&) = delete;
    ThisUserOnly& operator=(const ThisUserOnly&) = delete;
    ~ThisUserOnly() { ::LocalFree(descriptor_); }
    SECURITY_ATTRIBUTES* get() { return &attributes_; }

  private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
    SECURITY_ATTRIBUTES attributes_{sizeof attributes_, nullptr, FALSE};
};

using TakeLine =
    std::function<void(const std::string& line, const std::function<void(const char*)>& answer)>;

// One overlapped operation on a pipe at a time, its end announced in the event loop.
class PipeIo : public QObject {
  public:
    explicit PipeIo(HANDLE pipe) : pipe_(pipe) {
        overlapped_.hEvent = event_.get();
        connect(&notifier_, &QWinEventNotifier::activated, this, &PipeIo::Ended);
    }
    PipeIo(const PipeIo&) = delete;
    PipeIo& operator=(const PipeIo&) = delete;
    ~PipeIo() override { Cancel(); }

  protected:
    // Follows an operation started with overlapped_ (ReadFile, WriteFile,
    // ConnectNamedPipe) given what its call returned; false when it failed at once. One
    // that ended at once is announced all the same, since its event is set.
    bool Start(BOOL started) {
        if (!started && ::GetLastError() != ERROR_IO_PENDING)
            return false;
        pending_ = true;
        notifier_.setEnabled(true);
        return true;
    }
    void Cancel() {
        if (!pending_)
            return;
        ::CancelIoEx(pipe_.get(), &overlapped_);
        DWORD done = 0;
        ::GetOverlappedResult(pipe_.get(), &overlapped_, &done, TRUE);
        pending_ = false;
        ::ResetEvent(event_.get());
    }
    // The end of what Start began: whether it succeeded, and the bytes it moved.
    virtual void Done(bool succeeded, DWORD bytes) = 0;

    Handle pipe_;
    OVERLAPPED overlapped_{};

  private:
    void Ended() {
        DWORD bytes = 0;
        const BOOL succeeded = ::GetOverlappedResult(pipe_.get(), &overlapped_, &bytes, FALSE);
        // A late announcement of an operation that was cancelled meanwhile.
        if (!pending_ || (!succeeded && ::GetLastError() == ERROR_IO_INCOMPLETE))
            return;
        pending_ = false;
        notifier_.setEnabled(false);
        ::ResetEvent(event_.get());
        Done(succeeded != 0, bytes);
    }

    Handle event_{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    QWinEventNotifier notifier_{event_.get()};
    bool pending_ = false;
};

// A connected peer: its one request line of at most kMaxRequest bytes, and the answer.
// A peer that sends more, or anything after its line, or takes too long, is let go.
class PipePeer : public PipeIo {
  public:
    PipePeer(HANDLE pipe, TakeLine take, QObject* parent) : PipeIo(pipe), take_(std::move(take)) {
        setParent(parent);
        patience_.setSingleShot(true);
        connect(&patience_, &QTimer::timeout, this, &QObject::deleteLater);
        patience_.start(std::chrono::duration_cast<std::chrono::milliseconds>(kHandOffPatience));
        Read();
    }
    // The read under way ends before its buffer goes.
    ~PipePeer() override { Cancel(); }

  private:
    enum class Step { Line, AfterLine, Answer };

    void Read() {
        const DWORD room = static_cast<DWORD>(
            std::min(sizeof buffer_, kMaxRequest - std::min(kMaxRequest, received_.size())));
        if (!Start(
                ::ReadFile(pipe_.get(), buffer_, std::max<DWORD>(room, 1), nullptr, &overlapped_)))
            deleteLater();
    }

    void Done(bool succeeded, DWORD bytes) override {
        if (!succeeded || step_ != Step::Line) {
            // The peer left, sent more than its line, or has its answer.
            deleteLater();
            return;
        }
        received_.append(buffer_, bytes);
        const std::size_t end = received_.find('\n');
        if (end == std::string::npos) {
            if (received_.size() >= kMaxRequest)
                deleteLater();
            else
                Read();
            return;
        }
        if (end + 1 != received_.size()) {
            deleteLater();
            return;
        }
        patience_.stop();
        step_ = Step::AfterLine;
        // Reading on tells of a peer that sends more.
        Read();
        const QPointer<PipePeer> self(this);
        take_(received_, [self](const char* text) {
            if (self)
                self->Answer(text);
        });
    }

    void Answer(const char* text) {
        if (step_ != Step::AfterLine)
            return;
        Cancel();
        step_ = Step::Answer;
        answer_ = text;
        // The peer reads the answer after this end has closed: a pipe keeps what was
        // written for it.
        if (!Start(::WriteFile(pipe_.get(), answer_.data(), static_cast<DWORD>(answer_.size()),
                               nullptr, &overlapped_)))
            deleteLater();
    }

    TakeLine take_;
    QTimer patience_;
    Step step_ = Step::Line;
    std::string received_;
    std::string answer_;
    char buffer_[4096];
};

// The window's pipe: its first instance, made here, keeps anyone else from making one of
// the same name; each connected instance goes to a PipePeer, and a new one waits.
class PipeServer : public PipeIo {
  public:
    // Throws a RuntimeError when the first instance cannot be made (one of this name
    // exists).
    PipeServer(std::wstring name, TakeLine take)
        : PipeIo(Instance(name, FILE_FLAG_FIRST_PIPE_INSTANCE)),
          name_(std::move(name)),
          take_(std::move(take)) {
        if (!pipe_.valid())
            throw RuntimeError("error " + std::to_string(::GetLastError()));
        Wait();
    }

  private:
    static HANDLE Instance(const std::wstring& name, DWORD first) {
        ThisUserOnly access;
        return ::CreateNamedPipeW(
            name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | first,
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
            PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, access.get());
    }

    void Wait() {
        if (Start(::ConnectNamedPipe(pipe_.get(), &overlapped_)))
            return;
        // A peer that came between the making and the waiting, gone already or not.
        const DWORD error = ::GetLastError();
        Done(error == ERROR_PIPE_CONNECTED || error == ERROR_NO_DATA, 0);
    }

    void Done(bool succeeded, DWORD) override {
        if (succeeded)
            new PipePeer(pipe_.Release(), take_, this);
        pipe_.Reset(Instance(name_, 0));
        if (pipe_.valid())
            Wait();
        else
            std::cerr << "lexon: pipe: error " << ::GetLastError() << '\n';
    }

    std::wstring name_;
    TakeLine take_;
};

}  // namespace

std::filesystem::path ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

// Windows keeps named pipes and mutexes in namespaces of their own; no folder is
// needed.
std::filesystem::path PrivateRuntimeFolder() {
    return {};
}

InstancePaths InstancePathsFor(const std::filesystem::path& settingsFolder) {
    // The same folder reached by another path, or in other letter case, is the same
    // settings folder.
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(settingsFolder, error);
    if (error)
        canonical = settingsFolder;
    const QString folder = QString::fromStdWString(canonical.wstring()).toLower();
    const std::string stem =
        "lexon-" +
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().toStdString();
    // The mutex lives in this session's namespace, as the window does, under a name
    // that is this user's.
    return {stem, L"Local\\" + QString::fromStdString(stem).toStdWString() + L"-" + ThisUser()};
}

SingleWindow::SingleWindow(const std::filesystem::path& settingsFolder) {
    const InstancePaths paths = InstancePathsFor(settingsFolder);
    socket_ = paths.socket;
    HANDLE mutex = nullptr;
    bool existed = false;
    try {
        // Another account cannot open it, and so cannot keep this user's window from
        // starting.
        ThisUserOnly access;
        mutex = ::CreateMutexW(access.get(), FALSE, paths.lock.c_str());
        if (mutex == nullptr)
            throw RuntimeError("error " + std::to_string(::GetLastError()));
        existed = ::GetLastError() == ERROR_ALREADY_EXISTS;
    } catch (const std::exception& e) {
        std::cerr << "lexon: " << paths.lock.string() << ": " << e.what() << '\n';
        usable_ = false;
        return;
    }
    if (existed)
        ::CloseHandle(mutex);
    else
        claim_ = reinterpret_cast<std::intptr_t>(mutex);
}

bool SingleWindow::Listen() {
    if (claim_ == -1)
        return false;
    try {
        listener_ = std::make_unique<PipeServer>(
            L"\\\\.\\pipe\\" + socket_.wstring(),
            [this](const std::string& line, const std::function<void(const char*)>& answer) {
                Take(line, answer);
            });
    } catch (const std::exception& e) {
        std::cerr << "lexon: " << socket_.string() << ": " << e.what() << '\n';
        return false;
    }
    return true;
}

SingleWindow::~SingleWindow() {
    listener_.reset();
    if (claim_ != -1)
        ::CloseHandle(reinterpret_cast<HANDLE>(claim_));
}

void HandOff(const std::filesystem::path& socket, const Request& request) {
    const std::wstring name = L"\\\\.\\pipe\\" + socket.wstring();
    const auto deadline = std::chrono::steady_clock::now() + kHandOffPatience;
    Handle pipe;
    for (;;) {
        // Whoever serves the pipe may learn who we are, and act as us no further.
        pipe.Reset(::CreateFileW(
            name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
            FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
        if (pipe.valid())
            break;
        if (std::chrono::steady_clock::now() > deadline)
            throw RuntimeError(Format(Tr("CommandLine", "The running window does not answer on %1"),
                                      {socket.string()}));
        if (::GetLastError() == ERROR_PIPE_BUSY)
            ::WaitNamedPipeW(name.c_str(), 100);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The window may come to the front: Windows lets only the program the user
    // started pass that right on.
    ULONG server = 0;
    if (::GetNamedPipeServerProcessId(pipe.get(), &server))
        ::AllowSetForegroundWindow(server);
    std::string line = EncodeRequest(request);
    DWORD done = 0;
    if (!Transfer(pipe.get(), true, line.data(), static_cast<DWORD>(line.size()), done,
                  deadline + kHandOffPatience) ||
        done != line.size())
        throw RuntimeError(Tr("CommandLine", "The running window did not take the request"));
    std::string answer;
    char buffer[64];
    while (answer.find('\n') == std::string::npos) {
        if (!Transfer(pipe.get(), false, buffer, sizeof buffer, done,
                      deadline + kHandOffPatience) ||
            done == 0)
            break;
        answer.append(buffer, done);
    }
    if (answer != "ok\n")
        throw RuntimeError(Tr("CommandLine", "The running window refused the request"));
}

}  // namespace lexon
