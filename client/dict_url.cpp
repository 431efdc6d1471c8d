#include "client/dict_url.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "base/integers.h"
#include "base/translation.h"

namespace lexon {
namespace {

constexpr std::string_view kScheme = "dict:";
constexpr std::string_view kPrefix = "dict://";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// %XX escapes to their bytes. A control character, escaped or not, would end or
// split the protocol line that the text goes into.
std::string Decode(std::string_view text, std::string_view what) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // A digit position past the end counts as -1, so "ab%4" is refused instead of being
            // read beyond the view.
            const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0)
                //: %1 names a part of the URL: user, auth, word, database or strategy.
                throw UrlError(Format(Tr("DictUrl",
                                         "Bad percent escape in the %1 of the dict: URL "
                                         "(a % must be followed by two hex digits)"),
                                      {what}));
            // For example, "%2F" gives 2 * 16 + 15 = 47, a slash; i then steps over both digits,
            // so the loop resumes after the escape.
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        // The test runs after decoding, so "%0A" is refused just as a raw LF would be.
        if (IsControl(static_cast<unsigned char>(c)))
            //: %1 names a part of the URL: user, auth, word, database or strategy.
            throw UrlError(
                Format(Tr("DictUrl", "The %1 of the dict: URL holds a control character"), {what}));
        out += c;
    }
    return out;
}

// Database and strategy names are atoms (RFC 2229 2.2): no blanks, no quotes.
std::string DecodeName(std::string_view text, std::string_view what) {
    std::string name = Decode(text, what);
    // Tested on the decoded name, so an escaped blank such as "%20" is refused as well.
    if (name.find_first_of(" \"'\\") != std::string::npos)
        //: %1 is database or strategy, %2 the name the URL gives.
        throw UrlError(Format(Tr("DictUrl", "The %1 \"%2\" of the dict: URL is not a valid name"),
                              {what, name}));
    return name;
}

unsigned DecodeNumber(std::string_view text, std::string_view what, unsigned max) {
    unsigned long value = 0;
    // Nine digits at most keep the value below 1,000,000,000, within unsigned long, so stoul
    // cannot throw. An empty text such as the port of "host:" fails here, and "70000" passes the
    // digit test only to exceed a port's 65535 below.
    const bool digits =
        !text.empty() && text.size() <= 9 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits)
        value = std::stoul(std::string(text));
    if (!digits || value == 0 || value > max)
        //: %1 is port or number, %2 the text the URL gives, %3 the largest value.
        throw UrlError(
            Format(Tr("DictUrl", "The %1 \"%2\" of the dict: URL is not a number from 1 to %3"),
                   {what, text, std::to_string(max)}));
    return static_cast<unsigned>(value);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // With npos as the length, substr takes the rest; parts is therefore never empty: "" gives
        // one empty part, and "a::b" gives "a", "" and "b".
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

bool IsHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

void ParseAuthority(std::string_view authority, DictUrl& url) {
    // The last '@' ends the userinfo, so any earlier '@' stays in the user or auth; auth takes
    // everything after the first ';', later semicolons included.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        const std::string_view userinfo = authority.substr(0, at);
        const std::size_t semicolon = userinfo.find(';');
        url.user = Decode(userinfo.substr(0, semicolon), Tr("DictUrl", "user"));
        if (semicolon != std::string_view::npos)
            url.auth = Decode(userinfo.substr(semicolon + 1), Tr("DictUrl", "auth"));
        if (url.user.empty())
            throw UrlError(Tr("DictUrl", "The dict: URL has an empty user before its @"));
        // Host and port are read only from what follows the '@'.
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    bool hasPort = false;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            throw UrlError(Tr("DictUrl", "The dict: URL's IPv6 address lacks its closing ]"));
        // The brackets are dropped from the host; "[]" leaves it empty, which the check below
        // refuses.
        host = authority.substr(1, close - 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && rest.front() != ':')
            throw UrlError(Tr("DictUrl", "Unexpected text after the dict: URL's IPv6 address"));
        hasPort = !rest.empty();
        // "[::1]:" leaves an empty port, which DecodeNumber refuses; with no colon at all the port
        // stays at DictUrl's default.
        port = hasPort ? rest.substr(1) : rest;
        if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
            }))
            throw UrlError(
                Format(Tr("DictUrl", "The dict: URL's IPv6 address \"%1\" is not valid"), {host}));
    } else {
        // The first colon ends the host, so "host:80:x" gives the port "80:x", which is refused as
        // not all digits.
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        hasPort = colon != std::string_view::npos;
        port = hasPort ? authority.substr(colon + 1) : std::string_view();
        if (host.empty())
            throw UrlError(Tr("DictUrl", "The dict: URL names no host"));
        if (!std::all_of(host.begin(), host.end(), IsHostChar))
            throw UrlError(
                Format(Tr("DictUrl", "The dict: URL's host \"%1\" is not valid"), {host}));
    }
    url.host = std::string(host);
    if (hasPort)
        url.port = static_cast<std::uint16_t>(DecodeNumber(port, Tr("DictUrl", "port"), 65535));
}

void ParsePath(std::string_view path, DictUrl& url) {
    if (path.starts_with("d:"))
        url.command = DictUrl::Command::Define;
    else if (path.starts_with("m:"))
        url.command = DictUrl::Command::Match;
    else
        throw UrlError(
            Tr("DictUrl", "The dict: URL's path must begin with d: (define) or m: (match)"));
    const bool match = url.command == DictUrl::Command::Match;
    // After the command come word, database, the strategy for m: only, then n; "d:cat::2" skips
    // the empty database, keeps "!", and sets n to 2.
    const std::vector<std::string_view> fields = Split(path.substr(2), ':');
    // For example, "d:a:b:1:x" has four fields where a define allows three.
    if (fields.size() > (match ? 4u : 3u))
        //: %1 is the longest path, as d:word:database:n.
        throw UrlError(
            Format(Tr("DictUrl", "The dict: URL has too many fields: %1 is the most it may give"),
                   {match ? "m:word:database:strategy:n" : "d:word:database:n"}));
    url.word = Decode(fields[0], Tr("DictUrl", "word"));
    if (url.word.empty())
        throw UrlError(Tr("DictUrl", "The dict: URL names no word"));
    if (fields.size() > 1 && !fields[1].empty())
        url.database = DecodeName(fields[1], Tr("DictUrl", "database"));
    // next is the field after the database: 2 for d:, and 3 for m: once the strategy's field has
    // been passed.
    std::size_t next = 2;
    if (match && fields.size() > next) {
        if (!fields[next].empty())
            url.strategy = DecodeName(fields[next], Tr("DictUrl", "strategy"));
        ++next;
    }
    if (fields.size() > next)
        url.n = DecodeNumber(fields[next], Tr("DictUrl", "number"), 999999999);
}

}  // namespace

bool IsDictUrl(std::string_view text) {
    return StartsWithNoCase(text, kScheme);
}

DictUrl ParseDictUrl(std::string_view text) {
    if (!IsDictUrl(text))
        throw UrlError(Tr("DictUrl", "Not a dict: URL"));
    if (!StartsWithNoCase(text, kPrefix))
        throw UrlError(Tr("DictUrl", "A dict: URL begins with dict:// and a host"));
    text.remove_prefix(kPrefix.size());
    // A literal ? or # anywhere after the prefix is refused, even in the word; escaped as %3F or
    // %23 it passes.
    if (text.find_first_of("?#") != std::string_view::npos)
        throw UrlError(Tr("DictUrl", "A dict: URL has no query or fragment (? or #)"));
    // Only the first slash divides, so later slashes stay in the path and can end up in the word,
    // since fields split only at colons.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        throw UrlError(
            Tr("DictUrl", "The dict: URL has no path: /d:WORD or /m:WORD must follow the host"));
    DictUrl url;
    ParseAuthority(text.substr(0, slash), url);
    ParsePath(text.substr(slash + 1), url);
    return url;
}

}  // namespace lexon
