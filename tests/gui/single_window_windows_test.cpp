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
#include <string>
#include <thread>
#include <vector>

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
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD status = ::GetSecurityInfo(pipe, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION,
                                           nullptr, nullptr, &dacl, nullptr, &descriptor);
    ::CloseHandle(pipe);
    if (status != ERROR_SUCCESS || dacl == nullptr)
        GTEST_SKIP() << "this system does not tell a pipe's access list (error " << status << ")";
    std::vector<std::wstring> admitted;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        ACE_HEADER* ace = nullptr;
        if (::GetAce(dacl, i, reinterpret_cast<void**>(&ace)) &&
            ace->AceType == ACCESS_ALLOWED_ACE_TYPE)
            admitted.push_back(SidText(
                reinterpret_cast<PSID>(&reinterpret_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart)));
    }
    ::LocalFree(descriptor);
    EXPECT_EQ(admitted, std::vector<std::wstring>{ThisUser()});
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
