// Where the tests find the real peers that the CTest fixtures start (scripts/test-dictd,
// scripts/test-proxies).
// The folder comes from the environment variable LEXON_PEERS_DIR, else from the
// compile definition of the same name.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace lexon::test {

inline std::filesystem::path PeersDir() {
    if (const char* dir = std::getenv("LEXON_PEERS_DIR"); dir != nullptr && *dir != '\0')
        return dir;
#ifdef LEXON_PEERS_DIR
    return LEXON_PEERS_DIR;
#else
    return {};
#endif
}

// The port written in the file <peers folder>/<file>, or 0 when there is none (the test
// was started without the fixture that writes it, e.g. outside CTest).
inline std::uint16_t PortIn(const std::filesystem::path& file) {
    const std::filesystem::path dir = PeersDir();
    if (dir.empty())
        return 0;
    std::ifstream in(dir / file);
    unsigned long port = 0;
    if (!(in >> port) || port == 0 || port > 65535)
        return 0;
    return static_cast<std::uint16_t>(port);
}

// The 127.0.0.1 port of the test dictd, or 0 when none runs.
inline std::uint16_t DictdPort() {
    return PortIn("dictd/port");
}

// The 127.0.0.1 port of a second test dictd beside it, or 0 when none runs.
inline std::uint16_t SecondDictdPort() {
    return PortIn("dictd2/port");
}

// The 127.0.0.1 ports of the test proxies in front of it (scripts/test-proxies), or 0
// when none runs: SOCKS5 and HTTP CONNECT, each without and with a login.
inline std::uint16_t SocksPort() {
    return PortIn("proxies/socks/port");
}
inline std::uint16_t SocksLoginPort() {
    return PortIn("proxies/socks-login/port");
}
inline std::uint16_t HttpProxyPort() {
    return PortIn("proxies/http/port");
}
inline std::uint16_t HttpLoginProxyPort() {
    return PortIn("proxies/http-login/port");
}

// The login that the proxies with a login accept.
inline constexpr const char* kProxyLogin = "lexon";
inline constexpr const char* kProxyPassword = "tunnel-pass";

inline constexpr const char* kDictdNotRunning =
    "no test dictd: run through ctest, or start one with "
    "scripts/test-dictd start $LEXON_PEERS_DIR/dictd";
inline constexpr const char* kProxiesNotRunning =
    "no test proxies: run through ctest, or start them with "
    "scripts/test-proxies start $LEXON_PEERS_DIR/proxies $LEXON_PEERS_DIR/dictd";

}  // namespace lexon::test
