#include <windows.h>

#include <shellapi.h>

#include "encoding/code_page.h"
#include "ui/app/process_text.h"

namespace lexon {
namespace {

std::string Utf8Of(const wchar_t* wide) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(size - 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring WideOf(const std::string& utf8) {
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

// Standard output or error as the parent gave it (a pipe, a file); without one, the
// console of the parent (cmd.exe, PowerShell), which a windowed program must attach to
// itself. Attaching fails where the process has a console already, which CONOUT$ then
// is; with no console at all (started from Explorer), there is nowhere to write.
HANDLE Stream(DWORD which) {
    const HANDLE given = ::GetStdHandle(which);
    if (given != nullptr && given != INVALID_HANDLE_VALUE)
        return given;
    static const HANDLE console = [] {
        ::AttachConsole(ATTACH_PARENT_PROCESS);
        return ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                             nullptr);
    }();
    return console;
}

// A console takes UTF-16 and shows every letter whatever its code page; a pipe or a
// file gets UTF-8, as on other systems.
void Write(DWORD which, const std::string& message) {
    const HANDLE stream = Stream(which);
    if (stream == INVALID_HANDLE_VALUE)
        return;
    const std::string utf8 = MessageToUnicode(message);
    DWORD mode = 0;
    DWORD written = 0;
    if (::GetConsoleMode(stream, &mode)) {
        const std::wstring wide = WideOf(utf8);
        ::WriteConsoleW(stream, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        ::WriteFile(stream, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
    }
}

}  // namespace

// The C runtime's argv is in the ANSI code page, which loses the letters outside it.
std::vector<std::string> ProgramArguments(int, char*[]) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(Utf8Of(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

void WriteOut(const std::string& message) {
    Write(STD_OUTPUT_HANDLE, message);
}

void WriteError(const std::string& message) {
    Write(STD_ERROR_HANDLE, message);
}

}  // namespace lexon
