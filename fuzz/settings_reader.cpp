// Any bytes as lexon.ini and as server files: the reader must give a record or one of
// its errors, and never crash, hang or open a file outside its folder.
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
    try {
        lexon::WholeInfo info = files.File2Info();
        if (info.ServerNames.size() != info.Servers.size())
            std::abort();
    } catch (const lexon::RuntimeError&) {
    }
    return 0;
}
