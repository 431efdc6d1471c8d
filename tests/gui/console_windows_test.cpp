// The answers of a start that opens no window, on Windows: cmd.exe and PowerShell give
// a windowed program no standard handles, only their console, to which it must attach
// itself for its text to show there.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace lexon::test {
namespace {

// The characters on the console's screen.
std::wstring Screen() {
    HANDLE screen =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    ::GetConsoleScreenBufferInfo(screen, &info);
    std::wstring text(static_cast<std::size_t>(info.dwSize.X) * info.dwSize.Y, L' ');
    DWORD read = 0;
    ::ReadConsoleOutputCharacterW(screen, text.data(), static_cast<DWORD>(text.size()), {0, 0},
                                  &read);
    ::CloseHandle(screen);
    text.resize(read);
    return text;
}

// Runs the program as a console runs a windowed one, and gives its exit status.
DWORD RunFromConsole(const std::wstring& arguments) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;  // and all three null
    std::wstring line = L"\"" + std::filesystem::path(LEXON_PROGRAM).wstring() + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process))
        return ~DWORD{0};
    ::WaitForSingleObject(process.hProcess, 60000);
    DWORD status = ~DWORD{0};
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return status;
}

TEST(ConsoleWindowsTest, AnswersShowInTheConsoleWithTheirStatus) {
    ::FreeConsole();
    ASSERT_TRUE(::AllocConsole());
    const struct {
        std::wstring arguments;
        std::wstring shows;
        DWORD status;
    } cases[] = {
        {L"--help", L"lexon --popup WORD", 0},
        {L"--version", L"lexon ", 0},
        // The option comes back in its letters, beyond the console's code page.
        {L"--W\u00f6rter-\u03a9", L"--W\u00f6rter-\u03a9", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::filesystem::path(c.arguments).string());
        EXPECT_EQ(RunFromConsole(c.arguments), c.status);
        EXPECT_NE(Screen().find(c.shows), std::wstring::npos)
            << std::filesystem::path(Screen()).string();
    }
    ::FreeConsole();
}

}  // namespace
}  // namespace lexon::test
