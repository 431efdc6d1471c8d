/*
 * Protects the proxy password with libsodium's secretbox under a random key kept in a file.
 * Protect loads or makes the key and returns "prot1:" followed by Base64 of a fresh nonce and the
 * sealed password; Unprotect reverses this. LoadKey only reads the key, while LoadOrCreateKey
 * makes one only when no file exists. A stored value that lacks the prefix, does not decode or
 * does not open is returned unchanged.
 */
#include "settings/password.h"

#include <fcntl.h>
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

namespace lexon {
namespace {

// Marks a protected value; a stored value without it is taken as the password itself.
constexpr std::string_view kPrefix = "prot1:";
// The standard alphabet with padding, so the value is one printable line.
constexpr int kBase64Variant = sodium_base64_VARIANT_ORIGINAL;

std::string ToBase64(const unsigned char* data, std::size_t size) {
    // The encoded length counts the terminating NUL, which sodium_bin2base64 writes.
    std::string out(sodium_base64_encoded_len(size, kBase64Variant), '\0');
    sodium_bin2base64(out.data(), out.size(), data, size, kBase64Variant);
    out.resize(out.size() - 1);  // the terminating NUL
    return out;
}

bool FromBase64(std::string_view text, std::vector<unsigned char>& out) {
    // Base64 decodes to fewer bytes than it has characters, so this always holds the result; the
    // extra byte keeps the buffer non-empty for an empty text.
    out.resize(text.size() + 1);  // never empty: the decoder wants a buffer
    std::size_t size = 0;
    // With a null ignore list and no end pointer, any character outside the alphabet, whitespace
    // included, makes the decoding fail.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &size, nullptr,
                          kBase64Variant) != 0)
        return false;
    out.resize(size);
    return true;
}

}  // namespace

PasswordProtector::PasswordProtector(std::filesystem::path keyFile) : keyFile_(std::move(keyFile)) {
    // sodium_init must succeed before randombytes_buf and secretbox are used; calling it again is
    // harmless.
    if (sodium_init() < 0)
        throw RuntimeError("The cryptographic library could not be initialised");
}

std::filesystem::path PasswordProtector::DefaultKeyFile() {
    // Only an absolute $XDG_DATA_HOME counts; otherwise the key goes under $HOME/.local/share.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome == '/')
        return std::filesystem::path(dataHome) / "lexon" / "key";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "") / ".local" / "share" / "lexon" /
           "key";
}

bool PasswordProtector::LoadKey(std::string& key) const {
    try {
        // Any read failure, a missing file included, gives false; LoadOrCreateKey tells the cases
        // apart with exists.
        key = ReadWholeFile(keyFile_);
    } catch (const InOutError&) {
        return false;
    }
    // A file of any other length, such as a truncated one, is not a key, although key then holds
    // its bytes.
    return key.size() == crypto_secretbox_KEYBYTES;
}

std::string PasswordProtector::LoadOrCreateKey() {
    std::string key;
    if (LoadKey(key))
        return key;
    std::error_code ec;
    // A file that exists but does not load is never replaced, so passwords sealed under it are not
    // lost to a new key; when exists itself fails it reports false, and a new key is made.
    if (std::filesystem::exists(keyFile_, ec))
        throw RuntimeError("The password key file " + keyFile_.string() +
                           " is damaged; the password was not saved");

    // Errors here are ignored; the open below then fails and reports them with the path.
    std::filesystem::create_directories(keyFile_.parent_path(), ec);
    key.resize(crypto_secretbox_KEYBYTES);
    // A fresh random key of crypto_secretbox_KEYBYTES bytes.
    randombytes_buf(key.data(), key.size());
    // Written under a temporary name with its final mode, then moved in place, so
    // that the key is never readable by others and never half written.
    const std::filesystem::path temp = keyFile_.string() + ".new";
    // O_TRUNC clears a .new file left by an earlier failed attempt; the 0600 mode applies only to
    // a newly created file, hence the fchmod.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        ThrowInOutError(errno, temp);
    ::fchmod(fd, 0600);
    // A short write counts as a failure, and fsync makes the key durable before it is linked in.
    bool ok =
        ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    // errno is taken before close, which may change it.
    int err = errno;
    ::close(fd);
    if (!ok)
        ThrowInOutError(err, temp);
    // A key made meanwhile by another instance wins: both then use the same key.
    if (::link(temp.c_str(), keyFile_.c_str()) != 0 && errno != EEXIST) {
        // link, unlike rename, fails with EEXIST instead of replacing a key that is already in
        // place; any other failure removes the temporary file first.
        err = errno;
        ::unlink(temp.c_str());
        ThrowInOutError(err, keyFile_);
    }
    ::unlink(temp.c_str());
    // Reloading returns the key that won, which may be another instance's rather than the one just
    // made.
    if (!LoadKey(key))
        throw RuntimeError("The password key file " + keyFile_.string() + " could not be read");
    return key;
}

std::string PasswordProtector::Protect(const std::string& password) {
    // An empty password is stored empty, and no key is made for it.
    if (password.empty())
        return {};
    const std::string key = LoadOrCreateKey();
    // The box holds the nonce, then the MAC, then the sealed bytes; a 5-byte password gives 24 +
    // 16 + 5 = 45 bytes, which become 60 Base64 characters.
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

std::string PasswordProtector::Unprotect(const std::string& stored) const {
    // A value shorter than the prefix compares only the characters it has, so it simply does not
    // match.
    if (stored.compare(0, kPrefix.size(), kPrefix) != 0)
        return stored;
    std::vector<unsigned char> box;
    std::string key;
    // A box shorter than nonce plus MAC cannot hold even an empty password, and it would wrap the
    // size computed below.
    if (!FromBase64(std::string_view(stored).substr(kPrefix.size()), box) ||
        box.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES || !LoadKey(key))
        return stored;
    std::string password(box.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES,
                         '\0');
    // Fails when the MAC does not match, as it does under a different key or with altered bytes.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()),
                                   box.data() + crypto_secretbox_NONCEBYTES,
                                   box.size() - crypto_secretbox_NONCEBYTES, box.data(),
                                   reinterpret_cast<const unsigned char*>(key.data())) != 0)
        return stored;
    return password;
}

}  // namespace lexon
