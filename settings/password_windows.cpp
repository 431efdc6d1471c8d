/*
 * Windows password protection through DPAPI. Protect seals the password for the current account
 * and returns "dpapi1:" followed by Base64, and Unprotect opens such a value. A "prot1:" value
 * written by the POSIX build cannot be opened here, so it gets a problem text; any other value is
 * taken as the password itself. LocalBlob owns each buffer that DPAPI returns.
 */
#include <windows.h>
// After <windows.h>, which it needs.
#include <dpapi.h>

#include <string_view>

#include "base/errors.h"
#include "base/translation.h"
#include "encoding/base64.h"
#include "settings/password.h"

namespace lexon {
namespace {

constexpr std::string_view kPrefix = "dpapi1:";
// The form that the POSIX build writes: its key is not on this system.
constexpr std::string_view kOtherPrefix = "prot1:";

// Frees what DPAPI allocated on every way out of a scope.
class LocalBlob {
  public:
    LocalBlob() = default;
    LocalBlob(const LocalBlob&) = delete;
    LocalBlob& operator=(const LocalBlob&) = delete;
    // DPAPI allocates its output with LocalAlloc; when a call fails the pointer stays null, and
    // LocalFree of null does nothing.
    ~LocalBlob() { ::LocalFree(blob.pbData); }
    std::string Bytes() const {
        return std::string(reinterpret_cast<char*>(blob.pbData), blob.cbData);
    }
    // Zeroed until a DPAPI call fills in its size and buffer.
    DATA_BLOB blob{};
};

DATA_BLOB In(const std::string& bytes) {
    // DATA_BLOB has only a non-const pointer, hence the const_cast; the blob borrows the string's
    // bytes, so the string must outlive it.
    return {static_cast<DWORD>(bytes.size()),
            reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

}  // namespace

// DPAPI keeps the key with the user's account: there is no key file.
PasswordProtector::PasswordProtector(std::filesystem::path keyFile)
    : keyFile_(std::move(keyFile)) {}

std::filesystem::path PasswordProtector::DefaultKeyFile() {
    return {};
}

std::string PasswordProtector::Protect(const std::string& password) {
    if (password.empty())
        return {};
    DATA_BLOB in = In(password);
    LocalBlob out;
    // CRYPTPROTECT_UI_FORBIDDEN makes the call fail rather than show a prompt; the description is
    // stored together with the sealed data.
    if (!::CryptProtectData(&in, L"Lexon proxy password", nullptr, nullptr, nullptr,
                            CRYPTPROTECT_UI_FORBIDDEN, &out.blob))
        throw RuntimeError(
            Tr("Password", "The password could not be protected by Windows; it was not saved"));
    return std::string(kPrefix) + Base64Encoding(out.Bytes());
}

std::optional<std::string> PasswordProtector::Unprotect(const std::string& stored,
                                                        std::string& problem) const {
    const std::string_view text = stored;
    // Any value with neither prefix is a plain password and is returned with problem untouched.
    const bool ours = text.starts_with(kPrefix);
    if (!ours && !text.starts_with(kOtherPrefix))
        return stored;
    // Set before the checks, so every failure below returns with this text; only success clears
    // it.
    problem = Tr("Password",
                 "The stored proxy password cannot be read by this Windows account. The stored "
                 "proxy password is kept as it is and not sent to the proxy; enter the password "
                 "again in Setup.");
    // A POSIX value is kept as stored and reported, since its key is not on this system.
    if (!ours)
        return std::nullopt;
    const std::optional<std::string> box = Base64Decoding(text.substr(kPrefix.size()));
    // Text that is not Base64 gives nothing, just as a value that does not open does.
    if (!box)
        return std::nullopt;
    DATA_BLOB in = In(*box);
    LocalBlob out;
    // Fails for data sealed under another account or data that was altered.
    if (!::CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                              &out.blob))
        return std::nullopt;
    problem.clear();
    return out.Bytes();
}

}  // namespace lexon
