// The window's pipe on Windows: a second start finds the window of its settings folder
// and no other, the pipe's access list admits this user alone, and a start that comes
// while the window begins to listen is answered.
#include <windows.h>
// After <windows.h>, which they need.
#include <aclapi.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/handle_windows.h"
#include "support/temp_dir.h"
#include "ui/app/single_instance.h"

namespace lexon::test {
namespace {

std::wstring SidText(PSID sid) {
    LPWSTR text = nullptr;
    if (!::ConvertSidToStringSidW(sid, &text))
        return {};
    std::wstring out = text;
    ::LocalFree(text);
    return out;
}

std::wstring ThisUser() {
    HANDLE token = nullptr;
    ::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token);
    std::vector<char> buffer(256);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, buffer.data(), static_cast<DWORD>(buffer.size()),
                          &size);
    ::CloseHandle(token);
    return SidText(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid);
}

// Whom an object's access list admits; nothing when the system does not tell.
std::optional<std::vector<std::wstring>> Admitted(HANDLE object) {
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(object, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                          &dacl, nullptr, &descriptor) != ERROR_SUCCESS)
        return std::nullopt;
    if (dacl == nullptr) {
        ::LocalFree(descriptor);
        return std::vector<std::wstring>{L"everyone (no access list)"};
    }
    std::vector<std::wstring> admitted;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        ACE_HEADER* ace = nullptr;
        if (::GetAce(dacl, i, reinterpret_cast<void**>(&ace)) &&
            ace->AceType == ACCESS_ALLOWED_ACE_TYPE)
            admitted.push_back(SidText(
                reinterpret_cast<PSID>(&reinterpret_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart)));
    }
    ::LocalFree(descriptor);
    return admitted;
}

TEST(SingleWindowWindowsTest, OneClaimPerFolderAndAPipeForThisUserAlone) {
    TempDir one;
    TempDir other;
    std::optional<SingleWindow> first(std::in_place, one.path() / L"Wörter");
    ASSERT_TRUE(first->First());
    EXPECT_FALSE(SingleWindow(one.path() / L"Wörter").First());
    EXPECT_FALSE(SingleWindow(one.path() / L"WÖRTER").First()) << "Windows names ignore case";
    EXPECT_TRUE(SingleWindow(other.path()).First());
    first->Listen();

    const std::wstring name = L"\\\\.\\pipe\\" + first->SocketPath().wstring();
    HANDLE pipe = ::CreateFileW(name.c_str(), READ_CONTROL, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE)
        << "the window does not listen on " << first->SocketPath();
    const std::optional<std::vector<std::wstring>> pipeAdmits = Admitted(pipe);
    ::CloseHandle(pipe);
    // Another account cannot take the claim first: the mutex is this user's by name
    // and by its access list.
    const std::wstring mutexName = InstancePathsFor(one.path() / L"Wörter").lock.wstring();
    EXPECT_TRUE(mutexName.starts_with(L"Local\\")) << mutexName;
    EXPECT_NE(mutexName.find(ThisUser()), std::wstring::npos) << mutexName;
    Handle mutex(::OpenMutexW(READ_CONTROL, FALSE, mutexName.c_str()));
    ASSERT_TRUE(mutex.valid());
    const std::optional<std::vector<std::wstring>> mutexAdmits = Admitted(mutex.get());
    if (!pipeAdmits || !mutexAdmits)
        GTEST_SKIP() << "this system does not tell an object's access list";
    EXPECT_EQ(*pipeAdmits, std::vector<std::wstring>{ThisUser()});
    EXPECT_EQ(*mutexAdmits, std::vector<std::wstring>{ThisUser()});
}

// The level of the token that a pipe's server gets as its client, once it has read
// what `client`, run meanwhile in a thread of its own, sent; the client is then let go.
std::optional<SECURITY_IMPERSONATION_LEVEL> LevelLent(HANDLE server,
                                                      const std::function<void()>& client) {
    std::thread peer(client);
    std::optional<SECURITY_IMPERSONATION_LEVEL> level;
    char line[64];
    DWORD read = 0;
    if ((::ConnectNamedPipe(server, nullptr) || ::GetLastError() == ERROR_PIPE_CONNECTED) &&
        ::ReadFile(server, line, sizeof line, &read, nullptr) &&
        ::ImpersonateNamedPipeClient(server)) {
        HANDLE token = nullptr;
        const bool opened = ::OpenThreadToken(::GetCurrentThread(), TOKEN_QUERY, TRUE, &token);
        ::RevertToSelf();
        SECURITY_IMPERSONATION_LEVEL lent{};
        DWORD size = 0;
        if (opened &&
            ::GetTokenInformation(token, TokenImpersonationLevel, &lent, sizeof lent, &size))
            level = lent;
        ::CloseHandle(token);
    }
    ::DisconnectNamedPipe(server);
    peer.join();
    return level;
}

HANDLE MakePipe(const std::wstring& name, DWORD flags = 0) {
    return ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | flags, PIPE_TYPE_BYTE,
                              PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
}

// Whoever makes a pipe of the window's name first keeps the window from listening
// there, and a start that then hands its request to that pipe lends it no more than
// its identity, and fails. Each against what the system itself does with the flags:
// Wine 8 neither keeps a pipe's name to its first instance nor limits the token.
TEST(SingleWindowWindowsTest, APipeMadeFirstIsNotSharedAndGetsNoToken) {
    TempDir folder;
    SingleWindow window(folder.path());
    ASSERT_TRUE(window.First());
    const std::wstring name = L"\\\\.\\pipe\\" + window.SocketPath().wstring();
    Handle squatter(MakePipe(name));
    ASSERT_TRUE(squatter.valid());
    std::string unjudged;
    if (Handle(MakePipe(name, FILE_FLAG_FIRST_PIPE_INSTANCE)).valid())
        unjudged += "a pipe's name is not kept to its first instance here. ";
    else
        EXPECT_FALSE(window.Listen()) << "the window made a second instance of the pipe";

    Handle probe(MakePipe(name + L"-probe"));
    const auto identified = LevelLent(probe.get(), [&name] {
        const Handle client(
            ::CreateFileW((name + L"-probe").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                          OPEN_EXISTING, SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
        DWORD done = 0;
        char answer = 0;
        ::WriteFile(client.get(), "x\n", 2, &done, nullptr);
        ::ReadFile(client.get(), &answer, 1, &done, nullptr);
    });
    std::string error;
    const auto handedOff = LevelLent(squatter.get(), [&] {
        try {
            HandOff(window.SocketPath(), Request{});
        } catch (const std::exception& e) {
            error = e.what();
        }
    });
    EXPECT_EQ(error, "The running window refused the request");
    if (identified == SecurityIdentification)
        EXPECT_EQ(handedOff, std::optional(SecurityIdentification));
    else
        unjudged +=
            "a pipe's server gets more than its client's identity here, whatever the "
            "client asks.";
    if (!unjudged.empty())
        GTEST_SKIP() << unjudged;
}

// Two starts close together: the second waits for the pipe of the first, which
// appears while that window begins to listen. Some rounds, since the second start
// must connect within the moment that listening takes.
TEST(SingleWindowWindowsTest, AStartThatWaitsForThePipeIsAnswered) {
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        TempDir folder;
        SingleWindow window(folder.path());
        ASSERT_TRUE(window.First());
        QObject::connect(&window, &SingleWindow::requested,
                         [](const Request&, const std::function<void()>& done) { done(); });
        std::atomic<bool> finished = false;
        std::string error = "not answered";
        std::thread second([&] {
            try {
                HandOff(window.SocketPath(), Request{});
                error.clear();
            } catch (const std::exception& e) {
                error = e.what();
            }
            finished = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        window.Listen();
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished.load(); }, 15000));
        second.join();
        ASSERT_EQ(error, "");
    }
}

}  // namespace
}  // namespace lexon::test
