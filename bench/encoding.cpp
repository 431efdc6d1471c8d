// The table conversions against glibc's iconv, Base64 against libsodium, and the
// window's decoding of a UTF-8 server's text against QString::fromUtf8, on 1 MiB
// each. Compare the bytes_per_second of each pair.
#include <benchmark/benchmark.h>
#include <iconv.h>
#include <sodium.h>

#include <cstddef>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <QString>

#include "encoding/base64.h"
#include "encoding/utf_table.h"
#include "ui/qt/text.h"

namespace {

constexpr std::size_t kSize = 1 << 20;

// kSize bytes of the words in random order, in lines of some 70 bytes, ending on an
// ASCII byte so that the cut splits no character.
std::string InLines(const std::vector<std::string>& words) {
    std::mt19937 random(2229);
    std::string text;
    std::size_t line = 0;
    while (text.size() < kSize) {
        const std::string& word = words[random() % words.size()];
        text += word;
        line += word.size() + 1;
        text += line > 70 ? "\r\n" : " ";
        if (line > 70)
            line = 0;
    }
    text.resize(kSize);
    while (static_cast<unsigned char>(text.back()) >= 0x80)
        text.pop_back();
    return text;
}

// Western European words in UTF-8, accented letters in about one word of three, as in
// dictionary definitions of French, German, Spanish and Scandinavian words.
std::string MixedWesternText() {
    const std::vector<std::string> words = {
        "the",     "definition", "of",         "word",      "café",      "crème",      "brûlée",
        "naïve",   "résumé",     "façade",     "Straße",    "Größe",     "über",       "Mädchen",
        "español", "niño",       "acción",     "corazón",   "København", "smørrebrød", "Ærø",
        "år",      "déjà",       "vu",         "and",       "to",        "in",         "a",
        "from",    "noun",       "verb",       "adjective", "see",       "also",       "¿qué?",
        "¡olé!",   "«bonjour»",  "½",          "°C",        "§",         "©",          "Ñandú",
        "œuvre",   "Œdipe",      "dictionary", "server",    "protocol",  "language",
    };
    return InLines(words);
}

class Iconv {
  public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv_open failed");
    }
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts `in` into `out`, which must be large enough; the output's length.
    std::size_t Convert(std::string& in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = in.data();
        std::size_t src_left = in.size();
        char* dst = out.data();
        std::size_t dst_left = out.size();
        if (iconv(cd_, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1))
            throw std::runtime_error("iconv failed");
        return out.size() - dst_left;
    }

  private:
    iconv_t cd_;
};

struct Texts {
    std::string utf8 = MixedWesternText();
    std::string local;

    Texts() {
        lexon::File2UTFTable(LEXON_SOURCE_DIR "/data");
        std::string out(utf8.size(), '\0');
        out.resize(Iconv("WINDOWS-1252", "UTF-8").Convert(utf8, out));
        local = out;
        if (lexon::UTFDecoding(utf8) != local || lexon::UTFEncoding(local) != utf8)
            throw std::runtime_error("the table does not convert the text as iconv does");
    }
};

Texts& Sample() {
    static Texts texts;
    return texts;
}

void BM_UTFDecoding(benchmark::State& state) {
    const std::string& in = Sample().utf8;
    for (auto _ : state)
        benchmark::DoNotOptimize(lexon::UTFDecoding(in));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_UTFDecoding);

void BM_IconvUtf8ToWindows1252(benchmark::State& state) {
    std::string in = Sample().utf8;
    std::string out(in.size(), '\0');
    Iconv cd("WINDOWS-1252", "UTF-8");
    for (auto _ : state)
        benchmark::DoNotOptimize(cd.Convert(in, out));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_IconvUtf8ToWindows1252);

void BM_UTFEncoding(benchmark::State& state) {
    const std::string& in = Sample().local;
    for (auto _ : state)
        benchmark::DoNotOptimize(lexon::UTFEncoding(in));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_UTFEncoding);

void BM_IconvWindows1252ToUtf8(benchmark::State& state) {
    std::string in = Sample().local;
    std::string out(2 * in.size(), '\0');
    Iconv cd("UTF-8", "WINDOWS-1252");
    for (auto _ : state)
        benchmark::DoNotOptimize(cd.Convert(in, out));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_IconvWindows1252ToUtf8);

// Dictionary text of many scripts, in lines of some 70 bytes: Latin with accents,
// IPA, Greek, Cyrillic, CJK, typographic quotes and dashes, an emoji now and then.
std::string MixedScriptText() {
    const std::vector<std::string> words = {
        "the",    "garçon", "/gaʀsɔ̃/", "cœur", "/kœʁ/",  "λόγος", "ἀρχή", "жизнь", "слово",
        "день",   "日本",   "辞書",    "言葉", "“word”", "–",     "—",    "…",     "€",
        "naïve",  "Łódź",   "Dvořák",  "😀",    "noun",   "verb",  "see",  "also",  "of",
        "ˈmɪsəl", "θ",      "ð",       "ʃ",    "ʒ",      "ŋ",     "and",  "a",     "to",
    };
    return InLines(words);
}

const std::string& MixedSample() {
    static const std::string text = MixedScriptText();
    return text;
}

// What the window does with a UTF-8 server's text: whole (a definition's body) or as
// the reads of the socket bring it, cut anywhere (`range(0)` bytes a read).
void BM_Utf8Stream(benchmark::State& state) {
    const std::string& in = MixedSample();
    const auto read = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        lexon::Utf8Stream stream;
        if (read == 0) {
            benchmark::DoNotOptimize(stream.Decode(in));
            continue;
        }
        for (std::size_t at = 0; at < in.size(); at += read)
            benchmark::DoNotOptimize(stream.Decode(std::string_view(in).substr(at, read)));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_Utf8Stream)->Arg(0)->Arg(65536);

void BM_QStringFromUtf8(benchmark::State& state) {
    const std::string& in = MixedSample();
    for (auto _ : state)
        benchmark::DoNotOptimize(QString::fromUtf8(in.data(), static_cast<qsizetype>(in.size())));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_QStringFromUtf8);

std::string RandomBytes() {
    std::mt19937 random(4648);
    std::string bytes(kSize, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

void BM_Base64Encoding(benchmark::State& state) {
    const std::string in = RandomBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(lexon::Base64Encoding(in));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_Base64Encoding);

void BM_SodiumBin2Base64(benchmark::State& state) {
    const std::string in = RandomBytes();
    std::string out(sodium_base64_encoded_len(in.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    for (auto _ : state)
        benchmark::DoNotOptimize(sodium_bin2base64(
            out.data(), out.size(), reinterpret_cast<const unsigned char*>(in.data()), in.size(),
            sodium_base64_VARIANT_ORIGINAL));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}
BENCHMARK(BM_SodiumBin2Base64);

}  // namespace
