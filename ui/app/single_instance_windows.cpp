#include <windows.h>

#include <QCryptographicHash>
#include <QString>
#include <algorithm>
#include <iostream>
#include <thread>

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

// The pipe's access list admits only this user (QLocalServer::UserAccessOption), so
// whoever connected is this user.
bool PeerIsThisUser(qintptr) {
    return true;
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
    // The mutex lives in this session's namespace, as the window does.
    return {stem, "Local\\" + stem};
}

SingleWindow::SingleWindow(const std::filesystem::path& settingsFolder) {
    const InstancePaths paths = InstancePathsFor(settingsFolder);
    socket_ = paths.socket;
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, paths.lock.c_str());
    if (mutex == nullptr) {
        std::cerr << "lexon: " << paths.lock.string() << ": error " << ::GetLastError() << '\n';
        usable_ = false;
        return;
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS)
        ::CloseHandle(mutex);
    else
        claim_ = reinterpret_cast<std::intptr_t>(mutex);
}

SingleWindow::~SingleWindow() {
    server_.close();
    if (claim_ != -1)
        ::CloseHandle(reinterpret_cast<HANDLE>(claim_));
}

void HandOff(const std::filesystem::path& socket, const Request& request) {
    const std::wstring name = L"\\\\.\\pipe\\" + socket.wstring();
    const auto deadline = std::chrono::steady_clock::now() + kHandOffPatience;
    Handle pipe;
    for (;;) {
        pipe.Reset(::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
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
