// Protection of the stored proxy password: secret-key encryption under a per-user key
// kept outside the program's folder, so that a copy of the settings files does not
// carry a usable password.
#pragma once

#include <filesystem>
#include <string>

namespace lexon {

class PasswordProtector {
  public:
    explicit PasswordProtector(std::filesystem::path keyFile);

    // $XDG_DATA_HOME/lexon/key, else ~/.local/share/lexon/key.
    static std::filesystem::path DefaultKeyFile();

    // One printable line: "prot1:" + Base64(nonce + ciphertext); empty for empty.
    // Creates the key file (mode 0600) on first use.
    std::string Protect(const std::string& password);

    // The password of a protected value. A value without the prefix, or one that
    // does not decrypt under this user's key, is taken as the password itself.
    std::string Unprotect(const std::string& stored) const;

    const std::filesystem::path& KeyFile() const { return keyFile_; }

  private:
    std::string LoadOrCreateKey();
    bool LoadKey(std::string& key) const;

    std::filesystem::path keyFile_;
};

}  // namespace lexon
