#include "encoding/utf_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/file_io.h"

namespace lexon {
namespace {

constexpr unsigned char kEndOfFile = 0x1A;
// Bytes from here on are looked up in the table; those below pass unchanged.
constexpr unsigned kFirstLookedUp = 127;

// What one local byte encodes to: the first `length` bytes of `bytes`.
struct EncodeEntry {
    unsigned char bytes[2];
    unsigned char length;
};

// The rows with two indexes built from them when they are set, so that a conversion
// costs one look-up per byte instead of a scan of the rows. Both indexes keep the
// first-match rule: they are filled from the last row to the first, so an earlier
// row overwrites a later one.
class Table {
  public:
    Table() { Set({}); }

    void Set(std::vector<UTFRow> rows) {
        rows_ = std::move(rows);
        for (unsigned b = 0; b < 256; ++b) {
            auto byte = static_cast<unsigned char>(b);
            encode_[b] = b < kFirstLookedUp ? EncodeEntry{{byte, 0}, 1} : EncodeEntry{{0, 0}, 0};
            std::uint16_t passed = b < kFirstLookedUp ? 0x100 | b : 0;
            std::fill_n(decode_.begin() + (b << 8), 256, passed);
        }
        for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
            if (row->Local >= kFirstLookedUp)
                encode_[row->Local] = EncodeEntry{{row->Lead, row->Trail}, 2};
            if (row->Lead >= kFirstLookedUp)
                decode_[row->Lead << 8 | row->Trail] = 0x100 | row->Local;
        }
    }

    const std::vector<UTFRow>& rows() const { return rows_; }
    const EncodeEntry& encode(unsigned char local) const { return encode_[local]; }
    // 0x100 | the local byte that `byte` followed by `next` decodes to, or 0 when it
    // is dropped.
    std::uint16_t decode(unsigned char byte, unsigned char next) const {
        return decode_[byte << 8 | next];
    }

  private:
    std::vector<UTFRow> rows_;
    std::array<EncodeEntry, 256> encode_;
    std::array<std::uint16_t, 256 * 256> decode_;
};

Table& Current() {
    static Table table;
    return table;
}

// Appends the decoding of `text` to `out`, with `after` as the byte that follows
// the last byte of `text`.
void AppendDecoded(std::string_view text, unsigned char after, std::string& out) {
    if (text.empty())
        return;
    const Table& table = Current();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t last = text.size() - 1;
    const std::size_t start = out.size();
    out.resize(start + text.size());
    char* p = out.data() + start;
    // Every byte writes its result; only a kept byte moves the end on.
    for (std::size_t i = 0; i < last; ++i) {
        std::uint16_t v = table.decode(in[i], in[i + 1]);
        *p = static_cast<char>(v);
        p += v >> 8;
    }
    std::uint16_t v = table.decode(in[last], after);
    *p = static_cast<char>(v);
    p += v >> 8;
    out.resize(static_cast<std::size_t>(p - out.data()));
}

}  // namespace

const std::vector<UTFRow>& UTFTable() {
    return Current().rows();
}

std::vector<UTFRow> ParseUTFRows(std::string_view data) {
    data = data.substr(0, data.find(static_cast<char>(kEndOfFile)));
    std::size_t pos = 0;
    auto read = [&]() -> unsigned char {
        return pos < data.size() ? static_cast<unsigned char>(data[pos++]) : kEndOfFile;
    };
    std::vector<UTFRow> rows;
    do {
        UTFRow row;
        row.Local = read();
        read();
        row.Lead = read();
        row.Trail = read();
        rows.push_back(row);
        std::size_t cr = data.find('\r', pos);
        pos = cr == std::string_view::npos ? data.size() : cr + 1;
        if (pos < data.size() && data[pos] == '\n')
            ++pos;
    } while (pos < data.size());
    return rows;
}

namespace {
std::uint64_t generation = 0;
}  // namespace

void SetUTFTable(std::vector<UTFRow> rows) {
    Current().Set(std::move(rows));
    ++generation;
}

std::uint64_t UTFTableGeneration() {
    return generation;
}

void File2UTFTable(const std::filesystem::path& folder) {
    SetUTFTable(ParseUTFRows(ReadWholeFile(folder / "utf8.ini")));
}

std::string UTFEncoding(std::string_view text) {
    const Table& table = Current();
    std::string out(2 * text.size(), '\0');
    char* p = out.data();
    // Every byte writes two bytes; only those it encodes to are kept.
    for (char c : text) {
        const EncodeEntry& e = table.encode(static_cast<unsigned char>(c));
        std::memcpy(p, e.bytes, 2);
        p += e.length;
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

std::string UTFDecoding(std::string_view text) {
    std::string out;
    AppendDecoded(text, 0, out);
    return out;
}

}  // namespace lexon
