// Protection of the stored proxy password, so that a copy of the settings files does
// not carry a usable password. On POSIX systems secret-key encryption under a per-user
// key kept outside the program's folder ("prot1:"); on Windows the system's own
// protection for the user's account, DPAPI ("dpapi1:"), which needs no key file. A
// value of the other system's form cannot be opened here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lexon {

class PasswordProtector {
  public:
    explicit PasswordProtector(std::filesystem::path keyFile);

    // $XDG_DATA_HOME/lexon/key when that is an absolute path, else the key under
    // $HOME/.local/share, else under the account's home from the password database.
    // Empty when no absolute place is known: the key is then neither made nor read.
    static std::filesystem::path DefaultKeyFile();

    // One printable line: "prot1:" + Base64(nonce + ciphertext); empty for empty.
    // Creates the key file (mode 0600, in a folder made 0700) on first use. Refuses a
    // key file that other users can read or change.
    std::string Protect(const std::string& password);

    // The password of a stored value: the value itself when it lacks the prefix.
    // Nothing when a protected value does not open under this account's key (another
    // account's, a lost or unsafe key, a damaged value); `problem` then says why, in
    // words for the user.
    std::optional<std::string> Unprotect(const std::string& stored, std::string& problem) const;

    const std::filesystem::path& KeyFile() const { return keyFile_; }

  private:
    enum class KeyState { Ok, Missing, Unsafe, Damaged };

    std::string LoadOrCreateKey();
    KeyState LoadKey(std::string& key) const;
    std::string UnsafeKeyText() const;

    std::filesystem::path keyFile_;
};

}  // namespace lexon
