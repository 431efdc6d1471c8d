/*
 * Registers this program under the current user's registry as the opener of dict: links, and
 * removes that registration. SetValue writes every value; it creates keys as needed and throws
 * RuntimeError carrying the Windows status when a step fails.
 */
#include <windows.h>

#include <string>

#include "base/errors.h"
#include "base/translation.h"
#include "ui/app/link_registration.h"

namespace lexon {
namespace {

constexpr const wchar_t* kKey = L"Software\\Classes\\dict";

// RegCreateKeyExW opens the key when it already exists. The size passed to RegSetValueExW is in
// bytes and includes the terminating null: "abc" gives (3+1)*2 = 8.
void SetValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    HKEY handle = nullptr;
    LSTATUS status = ::RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                       nullptr, &handle, nullptr);
    if (status == ERROR_SUCCESS) {
        status =
            ::RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        ::RegCloseKey(handle);
    }
    // status holds whichever call failed first; the handle is closed before this point either way.
    if (status != ERROR_SUCCESS)
        throw RuntimeError(
            Format(Tr("CommandLine", "dict: links could not be registered (error %1)"),
                   {std::to_string(status)}));
}

}  // namespace

bool LinkRegistrationOffered() {
    return true;
}

std::string LinkRegistrationHelp() {
    //: Keep the options as they are and the descriptions in line with --help's.
    return Tr("CommandLine",
              "  --register    open dict: links with this lexon.exe (for this user)\n"
              "  --unregister  stop opening dict: links with lexon.exe\n");
}

// The URL Protocol value makes the class a protocol handler; Windows passes the link as
// the one argument.
void RegisterDictLinks(const std::filesystem::path& program) {
    const std::wstring key = kKey;
    SetValue(key, nullptr, L"URL:DICT Protocol");
    SetValue(key, L"URL Protocol", L"");
    SetValue(key + L"\\DefaultIcon", nullptr, L"\"" + program.wstring() + L"\",0");
    // The program path and %1 are each quoted, so spaces in either still make a single argument.
    SetValue(key + L"\\shell\\open\\command", nullptr, L"\"" + program.wstring() + L"\" \"%1\"");
}

void UnregisterDictLinks() {
    const LSTATUS status = ::RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    // ERROR_FILE_NOT_FOUND counts as success, so unregistering when nothing was registered does
    // not throw.
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
        throw RuntimeError(
            Format(Tr("CommandLine", "dict: links could not be unregistered (error %1)"),
                   {std::to_string(status)}));
}

}  // namespace lexon
