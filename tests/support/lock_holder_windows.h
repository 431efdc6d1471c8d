// Another process holding the save lock of a settings folder, as another copy of the
// program does while it saves: this test program started once more, which runs only
// LockHolderProcess.HoldTheSaveLockForTheParent (settings_windows_test.cpp). It lets go when
// released (its standard input closes).
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

namespace lexon::test {

// The child learns from this variable which folder to lock; it is set only around CreateProcessW,
// so later processes do not inherit it.
inline constexpr const wchar_t* kHoldLockVariable = L"LEXON_TEST_HOLD_LOCK_OF";

class OtherCopyHoldingLock {
  public:
    explicit OtherCopyHoldingLock(const std::filesystem::path& folder) {
        const std::filesystem::path ready = folder / "holder.ready";
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        HANDLE childInput = nullptr;
        // The read end becomes the child's standard input; the parent keeps the write end, and
        // closing it later gives the child end of input, which is its signal to let go.
        if (!::CreatePipe(&childInput, &release_, &inherited, 0))
            throw std::runtime_error("CreatePipe failed");
        ::SetHandleInformation(release_, HANDLE_FLAG_INHERIT, 0);
        wchar_t self[MAX_PATH];
        ::GetModuleFileNameW(nullptr, self, MAX_PATH);
        // Quoting the module path keeps a path with spaces a single argument.
        std::wstring command = L"\"" + std::wstring(self) +
                               L"\" --gtest_filter=LockHolderProcess.HoldTheSaveLockForTheParent";
        ::SetEnvironmentVariableW(kHoldLockVariable, folder.c_str());
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childInput;
        startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        PROCESS_INFORMATION started{};
        // Handle inheritance is on so the child receives the pipe's read end; the write end was
        // made non-inheritable above, or the child would hold its own input open.
        const bool ok = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0,
                                         nullptr, nullptr, &startup, &started);
        ::SetEnvironmentVariableW(kHoldLockVariable, nullptr);
        ::CloseHandle(childInput);
        if (!ok)
            throw std::runtime_error("CreateProcess failed");
        ::CloseHandle(started.hThread);
        child_ = started.hProcess;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The child makes the ready file once it holds the lock; the loop checks every 20 ms and
        // gives up after 60 s or when the child has already ended.
        while (!std::filesystem::exists(ready)) {
            if (std::chrono::steady_clock::now() > giveUp ||
                ::WaitForSingleObject(child_, 0) == WAIT_OBJECT_0) {
                Release();
                throw std::runtime_error("the other process could not take the lock");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The marker is removed so that a later holder on the same folder waits for a file of its
        // own.
        std::filesystem::remove(ready);
    }
    // Copies are deleted, since two objects would close and wait on the same handles.
    OtherCopyHoldingLock(const OtherCopyHoldingLock&) = delete;
    OtherCopyHoldingLock& operator=(const OtherCopyHoldingLock&) = delete;
    ~OtherCopyHoldingLock() { Release(); }

    // Lets go of the lock and waits until the process has ended.
    void Release() {
        // Each handle is cleared after closing, so Release can run again, from the destructor too,
        // without closing a handle twice.
        if (release_ != nullptr) {
            ::CloseHandle(release_);
            release_ = nullptr;
        }
        // The wait is capped at 30 s; the process handle is closed even when the wait times out.
        if (child_ != nullptr) {
            ::WaitForSingleObject(child_, 30000);
            ::CloseHandle(child_);
            child_ = nullptr;
        }
    }

  private:
    HANDLE child_ = nullptr;
    HANDLE release_ = nullptr;
};

}  // namespace lexon::test
