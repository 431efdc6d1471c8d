/*
 * POSIX password protection with libsodium's secretbox under a random per-user key that only its
 * owner may read. LoadKey sorts the key file into Ok, Missing, Unsafe or Damaged. LoadOrCreateKey
 * turns Unsafe and Damaged into errors for the user and makes a key in a 0700 folder only when it
 * is Missing. Protect seals the password with that key and a fresh nonce, and Unprotect opens a
 * "prot1:" value or leaves words in problem saying why it could not. An empty or relative key path
 * is neither read nor made.
 */
#include "settings/password.h"

#include <fcntl.h>
#include <pwd.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/path_text.h"
#include "base/translation.h"

namespace lexon {
namespace {

constexpr std::string_view kPrefix = "prot1:";
constexpr int kBase64Variant = sodium_base64_VARIANT_ORIGINAL;

std::string ToBase64(const unsigned char* data, std::size_t size) {
    std::string out(sodium_base64_encoded_len(size, kBase64Variant), '\0');
    sodium_bin2base64(out.data(), out.size(), data, size, kBase64Variant);
    out.resize(out.size() - 1);  // the terminating NUL
    return out;
}

bool FromBase64(std::string_view text, std::vector<unsigned char>& out) {
    out.resize(text.size() + 1);  // never empty: the decoder wants a buffer
    std::size_t size = 0;
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &size, nullptr,
                          kBase64Variant) != 0)
        return false;
    out.resize(size);
    return true;
}

}  // namespace

PasswordProtector::PasswordProtector(std::filesystem::path keyFile) : keyFile_(std::move(keyFile)) {
    if (sodium_init() < 0)
        throw RuntimeError("The cryptographic library could not be initialised");
}

// A relative path would put the key wherever the program happens to be started.
std::filesystem::path PasswordProtector::DefaultKeyFile() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome == '/')
        return std::filesystem::path(dataHome) / "lexon" / "key";
    const char* home = std::getenv("HOME");
    // A relative $HOME is passed over for the database home, where UserSettingsFolder would accept
    // it.
    if (home == nullptr || *home != '/') {
        // getpwuid returns shared static storage, so pw_dir is used at once, before any other
        // lookup could overwrite it.
        const passwd* account = ::getpwuid(::getuid());
        home = account != nullptr ? account->pw_dir : nullptr;
    }
    // The empty result makes LoadKey report Missing and LoadOrCreateKey refuse to save.
    if (home == nullptr || *home != '/')
        return {};
    return std::filesystem::path(home) / ".local" / "share" / "lexon" / "key";
}

std::string PasswordProtector::UnsafeKeyText() const {
    return Format(Tr("Password",
                     "The password key file %1 can be read or changed by other users, "
                     "so it is not used; allow only its owner to use it (chmod 600 %1)"),
                  {Utf8OfPath(keyFile_)});
}

PasswordProtector::KeyState PasswordProtector::LoadKey(std::string& key) const {
    // Covers the empty path from DefaultKeyFile, so nothing is opened relative to the working
    // folder.
    if (!keyFile_.is_absolute())
        return KeyState::Missing;
    const int fd = ::open(keyFile_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? KeyState::Missing : KeyState::Damaged;
    struct stat st {};
    KeyState state = KeyState::Damaged;
    // fstat checks the file that was opened, through any link, so a folder, a device or a failed
    // fstat stays Damaged.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Any group or other permission bit, as in 0640, makes the key Unsafe; 0600 and 0400 pass.
        if ((st.st_mode & 077) != 0) {
            state = KeyState::Unsafe;
        } else {
            // Asking for one byte more than a key lets a longer file be caught: 32 bytes give Ok,
            // while 31 or 33 stay Damaged.
            key.assign(crypto_secretbox_KEYBYTES + 1, '\0');
            const ssize_t n = ::read(fd, key.data(), key.size());
            if (n == static_cast<ssize_t>(crypto_secretbox_KEYBYTES)) {
                key.resize(crypto_secretbox_KEYBYTES);
                state = KeyState::Ok;
            }
        }
    }
    ::close(fd);
    return state;
}

std::string PasswordProtector::LoadOrCreateKey() {
    // Checked before LoadKey, because its Missing for a relative path would otherwise lead to
    // making a key.
    if (!keyFile_.is_absolute())
        throw RuntimeError(Tr("Password",
                              "The home folder is unknown, so there is no place for the password "
                              "key; the password was not saved"));
    std::string key;
    switch (LoadKey(key)) {
        case KeyState::Ok:
            return key;
        // A key that exists but cannot be used is never replaced, so values sealed under it stay
        // recoverable once it is mended.
        case KeyState::Unsafe:
            //: %1 says why the password key file is not used.
            throw RuntimeError(
                Format(Tr("Password", "%1; the password was not saved"), {UnsafeKeyText()}));
        case KeyState::Damaged:
            throw RuntimeError(Format(
                Tr("Password", "The password key file %1 is damaged; the password was not saved"),
                {Utf8OfPath(keyFile_)}));
        case KeyState::Missing:
            break;
    }

    // The folder holds nothing but the key: only its owner may look into it.
    const std::filesystem::path folder = keyFile_.parent_path();
    std::error_code ec;
    // Parents of the key folder get default modes and their errors are ignored; the mkdir below
    // reports any problem with the path.
    std::filesystem::create_directories(folder.parent_path(), ec);
    // EEXIST accepts a folder that is already there, whatever its mode; only a folder made here is
    // 0700.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        ThrowInOutError(errno, folder);
    key.resize(crypto_secretbox_KEYBYTES);
    randombytes_buf(key.data(), key.size());
    // Written under a name of its own with its final mode, then linked in place, so
    // that the key is never readable by others and never half written.
    const std::filesystem::path temp = PendingName(keyFile_);
    // A partly written temporary file is removed before the error is passed on.
    try {
        WriteFileDurably(temp, key, 0600);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // A key made meanwhile by another instance wins: both then use the same key.
    if (::link(temp.c_str(), keyFile_.c_str()) != 0 && errno != EEXIST) {
        // link fails with EEXIST rather than replacing a key already in place; errno is saved
        // before unlink can change it.
        const int err = errno;
        ::unlink(temp.c_str());
        ThrowInOutError(err, keyFile_);
    }
    ::unlink(temp.c_str());
    // Reloading yields whichever key won the race, and a winner that is not Ok, such as an Unsafe
    // one, is an error here.
    if (LoadKey(key) != KeyState::Ok)
        throw RuntimeError(Format(Tr("Password", "The password key file %1 could not be read"),
                                  {Utf8OfPath(keyFile_)}));
    return key;
}

std::string PasswordProtector::Protect(const std::string& password) {
    // An empty password is stored empty and needs no key.
    if (password.empty())
        return {};
    const std::string key = LoadOrCreateKey();
    // The box holds the nonce, then the MAC, then the sealed bytes; an 8-byte password gives 24 +
    // 16 + 8 = 48 bytes, which become 64 Base64 characters.
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                   password.size());
    unsigned char* nonce = box.data();
    // A new nonce on each call makes every save of the same password a different value.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                          nonce, reinterpret_cast<const unsigned char*>(key.data()));
    return std::string(kPrefix) + ToBase64(box.data(), box.size());
}

std::optional<std::string> PasswordProtector::Unprotect(const std::string& stored,
                                                        std::string& problem) const {
    // A value without the prefix is a plain password and is returned as it stands, with problem
    // untouched.
    if (stored.compare(0, kPrefix.size(), kPrefix) != 0)
        return stored;
    const std::string advice =
        Tr("Password",
           "The stored proxy password is kept as it is and not sent to the proxy; enter the "
           "password again in Setup.");
    std::string key;
    const KeyState state = LoadKey(key);
    // An unsafe key gets its own message, which tells how to restrict its mode.
    if (state == KeyState::Unsafe) {
        problem = UnsafeKeyText() + ". " + advice;
        return std::nullopt;
    }
    // problem is set before the checks, so every failure below returns with it; only success
    // clears it.
    problem = (keyFile_.empty()
                   ? Tr("Password",
                        "The stored proxy password cannot be read with this account's password key")
                   : Format(Tr("Password",
                               "The stored proxy password cannot be read with this "
                               "account's password key (%1)"),
                            {Utf8OfPath(keyFile_)})) +
              ". " + advice;
    std::vector<unsigned char> box;
    // A missing or damaged key, text that is not Base64, and a box too short for nonce and MAC all
    // return nothing.
    if (state != KeyState::Ok ||
        !FromBase64(std::string_view(stored).substr(kPrefix.size()), box) ||
        box.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    std::string password(box.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES,
                         '\0');
    // Fails when the MAC does not match, as with another account's key or altered bytes.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()),
                                   box.data() + crypto_secretbox_NONCEBYTES,
                                   box.size() - crypto_secretbox_NONCEBYTES, box.data(),
                                   reinterpret_cast<const unsigned char*>(key.data())) != 0)
        return std::nullopt;
    problem.clear();
    return password;
}

}  // namespace lexon
