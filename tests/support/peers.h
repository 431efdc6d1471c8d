// Where the tests find the real peers that the CTest fixtures start (scripts/test-dictd).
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

// The 127.0.0.1 port of the test dictd, or 0 when none runs (the test was started
// without the dictd fixture, e.g. outside CTest).
inline std::uint16_t DictdPort() {
    const std::filesystem::path dir = PeersDir();
    if (dir.empty())
        return 0;
    std::ifstream in(dir / "dictd" / "port");
    unsigned long port = 0;
    if (!(in >> port) || port == 0 || port > 65535)
        return 0;
    return static_cast<std::uint16_t>(port);
}

inline constexpr const char* kDictdNotRunning =
    "no test dictd: run through ctest, or start one with "
    "scripts/test-dictd start $LEXON_PEERS_DIR/dictd";

}  // namespace lexon::test
