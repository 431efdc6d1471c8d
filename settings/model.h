// The configuration records: the proxy settings and the list of dictionary servers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexon {

// A text that never holds more than N characters: every write keeps the first N.
template <std::size_t N>
class FixedText {
  public:
    FixedText() = default;
    FixedText(std::string_view text) : text_(text.substr(0, N)) {}
    FixedText(const char* text) : FixedText(std::string_view(text)) {}
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }

    bool operator==(const FixedText&) const = default;
    friend bool operator==(const FixedText& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(const FixedText& a, const char* b) { return a.text_ == b; }
    friend bool operator==(const FixedText& a, const std::string& b) { return a.text_ == b; }

    static constexpr std::size_t capacity = N;

  private:
    std::string text_;
};

// The proxy types and the login settings as the settings files spell them. Any other
// text that a file held is kept as it stands and names no kind.
inline constexpr std::string_view kProxyNone = "NONE";
inline constexpr std::string_view kProxySocks5 = "SOCKS5";
inline constexpr std::string_view kProxyHttp = "HTTP";
inline constexpr std::string_view kAuthYes = "YES";
inline constexpr std::string_view kAuthNo = "NO";

struct ProxyRec {
    FixedText<10> ProxyType;  // kProxyNone, kProxySocks5, kProxyHttp, or what a file held
    FixedText<20> ProxyAddress;
    FixedText<10> ProxyPort;  // converted only when the socket is pointed at the proxy
    FixedText<10> ProxyAuth;  // kAuthYes or kAuthNo
    std::string ProxyLogin;
    std::string ProxyPassword;  // in the clear in memory; protected on disk
    // A stored password that this account's key does not open, kept exactly as stored
    // so that a save gives it back unchanged; empty when the password was read. While
    // it is set, ProxyPassword is empty and no password goes to the proxy.
    std::string UnreadablePassword{};

    bool operator==(const ProxyRec&) const = default;
};

struct ServersRec {
    std::string Caption;
    std::string Address;  // also names the server's settings file
    std::uint16_t Port = 0;
    bool UTF8 = false;
    std::vector<std::string> Bases;  // database lines as the server's list gave them

    bool operator==(const ServersRec&) const = default;
};

// ServerNames and Servers always have the same length; entry i of one belongs with
// entry i of the other.
struct WholeInfo {
    ProxyRec Proxy;
    std::vector<std::string> ServerNames;
    std::vector<ServersRec> Servers;

    bool operator==(const WholeInfo&) const = default;
};

// The configuration in force, and the copy the Setup dialog restores when it closes.
extern WholeInfo CurrentInfo;
extern WholeInfo SavedInfo;

}  // namespace lexon
