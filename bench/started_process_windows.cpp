/*
 * Starts the program with CreateProcessW and keeps only its process handle. Ended polls that
 * handle with a zero wait, and Stop terminates the process with exit code 1 and waits until it is
 * gone. Either one closes the handle and sets process_ to -1, so the destructor's Stop then does
 * nothing.
 */
#include <windows.h>

#include <QString>

#include "base/errors.h"
#include "started_process.h"

namespace lexon::bench {

StartedProcess::StartedProcess(const std::filesystem::path& program,
                               const std::vector<std::string>& args) {
    // Each argument in double quotes: the benchmarks pass words and links, which hold
    // neither quotes nor backslashes.
    std::wstring command = L"\"" + program.wstring() + L"\"";
    // Each argument is turned from UTF-8 into UTF-16 by Qt and added after a blank, in quotes.
    for (const std::string& arg : args)
        command += L" \"" + QString::fromStdString(arg).toStdWString() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line it is given, so it gets command.data() rather
    // than a const string.
    if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &started))
        throw RuntimeError("cannot start " + program.string() + ": error " +
                           std::to_string(::GetLastError()));
    ::CloseHandle(started.hThread);
    process_ = reinterpret_cast<std::intptr_t>(started.hProcess);
}

StartedProcess::~StartedProcess() {
    Stop();
}

bool StartedProcess::Ended() {
    if (process_ != -1 &&
        ::WaitForSingleObject(reinterpret_cast<HANDLE>(process_), 0) == WAIT_OBJECT_0) {
        ::CloseHandle(reinterpret_cast<HANDLE>(process_));
        process_ = -1;
    }
    return process_ == -1;
}

void StartedProcess::Stop() {
    if (process_ == -1)
        return;
    const HANDLE process = reinterpret_cast<HANDLE>(process_);
    ::TerminateProcess(process, 1);
    ::WaitForSingleObject(process, INFINITE);
    ::CloseHandle(process);
    process_ = -1;
}

}  // namespace lexon::bench
