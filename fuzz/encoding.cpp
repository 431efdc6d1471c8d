// Any bytes as utf8.ini and any bytes to convert: the indexed conversions must give
// what a plain scan of the rows gives, a UTF-8 stream must hold back no more than an
// unfinished sequence, and the code page must turn every local text into UTF-8 that
// comes back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/code_page.h"
#include "encoding/utf8.h"
#include "encoding/utf_table.h"

namespace {

using lexon::UTFRow;

void Check(bool ok) {
    if (!ok)
        std::abort();
}

std::string ScanEncoding(const std::vector<UTFRow>& rows, std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 127) {
            out += c;
            continue;
        }
        for (const UTFRow& row : rows) {
            if (row.Local == b) {
                out += static_cast<char>(row.Lead);
                out += static_cast<char>(row.Trail);
                break;
            }
        }
    }
    return out;
}

std::string ScanDecoding(const std::vector<UTFRow>& rows, std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 127) {
            out += text[i];
            continue;
        }
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        for (const UTFRow& row : rows) {
            if (row.Lead == b && row.Trail == next) {
                out += static_cast<char>(row.Local);
                break;
            }
        }
    }
    return out;
}

}  // namespace

// Input: two bytes giving the length of the file part, the file, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t file_size = std::min<std::size_t>(data[0] | data[1] << 8, input.size());
    const std::string_view file = input.substr(0, file_size);
    const std::string_view text = input.substr(file_size);

    std::vector<UTFRow> rows = lexon::ParseUTFRows(file);
    Check(!rows.empty());
    Check(rows.size() <= 1 + static_cast<std::size_t>(std::count(file.begin(), file.end(), '\r')));
    lexon::SetUTFTable(rows);
    Check(lexon::UTFTable() == rows);

    Check(lexon::UTFEncoding(text) == ScanEncoding(rows, text));
    const std::string whole = lexon::UTFDecoding(text);
    Check(whole == ScanDecoding(rows, text));

    // What a UTF-8 stream holds back is the start of one unfinished sequence.
    const std::size_t tail = lexon::IncompleteUtf8Tail(text);
    Check(tail <= 3 && tail <= text.size());
    if (tail > 0)
        Check(static_cast<unsigned char>(text[text.size() - tail]) >= 0xC0);

    const std::string shown = lexon::Local2Unicode(text);
    const std::optional<std::string> back = lexon::Unicode2Local(shown);
    Check(back.has_value() && lexon::Local2Unicode(*back) == shown);
    lexon::Unicode2Local(text);
    return 0;
}
