// Any bytes as lexon.ini and as server files: the reader must give a record or one of
// its errors, and never crash, hang or open a file outside its folder; the writer must
// store that record so that it reads back the same, or refuse it.
//
// Input: the main file, then up to three server files "a", "b" and "c", separated by
// the byte sequence "\n====\n".
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "settings/files.h"
#include "support/scratch_settings.h"

namespace {

void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lexon::SettingsFiles& files = lexon::test::ScratchSettings();

    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view separator = "\n====\n";
    const char* names[] = {"lexon.ini", "servers/a.ini", "servers/b.ini", "servers/c.ini"};
    for (const char* name : names) {
        std::size_t end = input.find(separator);
        Write(files.Base() / name, input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 6);
    }
    lexon::WholeInfo info;
    try {
        info = files.File2Info();
        if (info.ServerNames.size() != info.Servers.size())
            std::abort();
    } catch (const lexon::RuntimeError&) {
        return 0;
    }
    // What the reader gave, the writer either refuses whole or stores so that it reads
    // back the same: only the labels come back as the addresses, and a server without
    // database lines comes back with one empty line.
    try {
        files.Info2File(info);
    } catch (const lexon::RuntimeError&) {
        return 0;
    }
    lexon::WholeInfo expected = info;
    for (std::size_t i = 0; i < expected.Servers.size(); ++i) {
        expected.ServerNames[i] = expected.Servers[i].Address;
        if (expected.Servers[i].Bases.empty())
            expected.Servers[i].Bases.push_back({});
    }
    if (files.File2Info() != expected)
        std::abort();
    return 0;
}
