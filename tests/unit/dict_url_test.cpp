// dict: URLs: every form that RFC 2229 section 5 gives, and malformed ones, each
// refused with a message that names what is wrong.
#include <gtest/gtest.h>

#include "client/dict_url.h"

namespace lexon {
namespace {

using Command = DictUrl::Command;

// Each case pairs a URL with the DictUrl the parser must return. The cases show the defaults for
// fields a URL leaves out: port 2628, database "!", strategy "." and number 0. An empty database
// field, as in m:sun::soundex, also gives "!". The scheme is matched without regard to case while
// the host keeps its case, an IPv6 host loses its brackets, and user;auth@ splits at the
// semicolon.
TEST(DictUrlTest, WellFormed) {
    const struct {
        const char* url;
        // Braced in member order; the checks below read those members as user, auth, host, port,
        // command, word, database, strategy and n.
        DictUrl expected;
    } cases[] = {
        {"dict://dict.org/d:shortcake",
         {"", "", "dict.org", 2628, Command::Define, "shortcake", "!", ".", 0}},
        {"dict://dict.org/d:shortcake:*",
         {"", "", "dict.org", 2628, Command::Define, "shortcake", "*", ".", 0}},
        {"dict://dict.org/d:shortcake:wordnet",
         {"", "", "dict.org", 2628, Command::Define, "shortcake", "wordnet", ".", 0}},
        {"dict://dict.org/d:shortcake:wordnet:1",
         {"", "", "dict.org", 2628, Command::Define, "shortcake", "wordnet", ".", 1}},
        {"dict://dict.org/d:abcdefgh",
         {"", "", "dict.org", 2628, Command::Define, "abcdefgh", "!", ".", 0}},
        {"dict://dict.org/d:sun:elements",
         {"", "", "dict.org", 2628, Command::Define, "sun", "elements", ".", 0}},
        {"dict://dict.org/m:sun", {"", "", "dict.org", 2628, Command::Match, "sun", "!", ".", 0}},
        {"dict://dict.org/m:sun::soundex",
         {"", "", "dict.org", 2628, Command::Match, "sun", "!", "soundex", 0}},
        {"dict://dict.org/m:sun:elements:prefix:2",
         {"", "", "dict.org", 2628, Command::Match, "sun", "elements", "prefix", 2}},
        {"dict://dict.org:2629/d:sun",
         {"", "", "dict.org", 2629, Command::Define, "sun", "!", ".", 0}},
        {"dict://joe;secret@dict.org/d:sun",
         {"joe", "secret", "dict.org", 2628, Command::Define, "sun", "!", ".", 0}},
        {"dict://joe@127.0.0.1:8/d:sun",
         {"joe", "", "127.0.0.1", 8, Command::Define, "sun", "!", ".", 0}},
        {"dict://[::1]:2628/d:sun", {"", "", "::1", 2628, Command::Define, "sun", "!", ".", 0}},
        {"DICT://Dict.Org/d:ice%20cream",
         {"", "", "Dict.Org", 2628, Command::Define, "ice cream", "!", ".", 0}},
        {"dict://h/d:caf%C3%A9%3a%25",
         {"", "", "h", 2628, Command::Define, "caf\xC3\xA9:%", "!", ".", 0}},
    };
    for (const auto& c : cases) {
        // Each member is compared on its own, so a failure names the member that differs, and the
        // trace names the URL.
        SCOPED_TRACE(c.url);
        const DictUrl url = ParseDictUrl(c.url);
        EXPECT_EQ(url.user, c.expected.user);
        EXPECT_EQ(url.auth, c.expected.auth);
        EXPECT_EQ(url.host, c.expected.host);
        EXPECT_EQ(url.port, c.expected.port);
        EXPECT_EQ(url.command, c.expected.command);
        // The word arrives percent-decoded: %20 becomes a space, and %3a and %25 become a colon
        // and a percent sign that neither split fields nor start escapes, since the database still
        // defaults.
        EXPECT_EQ(url.word, c.expected.word);
        EXPECT_EQ(url.database, c.expected.database);
        EXPECT_EQ(url.strategy, c.expected.strategy);
        EXPECT_EQ(url.n, c.expected.n);
    }
}

// Messages are compared exactly, so any rewording in the parser must be copied here. An empty port
// is refused rather than defaulted. The host ends at the first slash, so dict/org leaves a path
// that is neither d: nor m:. d: takes at most four fields and m: five. Escapes are decoded before
// the checks, so %0D%0A and a literal tab both meet the control-character rule, and w%20n is
// reported as "w n".
TEST(DictUrlTest, MalformedAreRefusedWithTheReason) {
    const struct {
        const char* url;
        const char* message;
    } cases[] = {
        {"http://dict.org/d:sun", "Not a dict: URL"},
        {"dict:sun", "A dict: URL begins with dict:// and a host"},
        {"dict://dict.org", "The dict: URL has no path: /d:WORD or /m:WORD must follow the host"},
        {"dict:///d:sun", "The dict: URL names no host"},
        {"dict://dict.org:/d:sun",
         "The port \"\" of the dict: URL is not a number from 1 to 65535"},
        {"dict://dict.org:0/d:sun",
         "The port \"0\" of the dict: URL is not a number from 1 to 65535"},
        {"dict://dict.org:65536/d:sun",
         "The port \"65536\" of the dict: URL is not a number from 1 to 65535"},
        {"dict://dict.org:x/d:sun",
         "The port \"x\" of the dict: URL is not a number from 1 to 65535"},
        {"dict://dict/org/d:sun", "The dict: URL's path must begin with d: (define) or m: (match)"},
        {"dict://ex%41mple/d:sun", "The dict: URL's host \"ex%41mple\" is not valid"},
        {"dict://[::1/d:sun", "The dict: URL's IPv6 address lacks its closing ]"},
        {"dict://[::1]x/d:sun", "Unexpected text after the dict: URL's IPv6 address"},
        {"dict://[zz]/d:sun", "The dict: URL's IPv6 address \"zz\" is not valid"},
        {"dict://;pw@h/d:sun", "The dict: URL has an empty user before its @"},
        {"dict://h/", "The dict: URL's path must begin with d: (define) or m: (match)"},
        {"dict://h/s:sun", "The dict: URL's path must begin with d: (define) or m: (match)"},
        {"dict://h/d:", "The dict: URL names no word"},
        {"dict://h/d::wn", "The dict: URL names no word"},
        {"dict://h/d:sun:wn:1:2",
         "The dict: URL has too many fields: d:word:database:n is the most it may give"},
        {"dict://h/m:sun:wn:exact:1:2",
         "The dict: URL has too many fields: m:word:database:strategy:n is the most it may give"},
        {"dict://h/d:sun:wn:first",
         "The number \"first\" of the dict: URL is not a number from 1 to 999999999"},
        {"dict://h/d:sun%2",
         "Bad percent escape in the word of the dict: URL (a % must be followed by two hex "
         "digits)"},
        {"dict://h/d:sun%zz",
         "Bad percent escape in the word of the dict: URL (a % must be followed by two hex "
         "digits)"},
        {"dict://h/d:sun%0D%0AQUIT", "The word of the dict: URL holds a control character"},
        {"dict://h/d:sun\tx", "The word of the dict: URL holds a control character"},
        {"dict://h/d:sun:w%20n", "The database \"w n\" of the dict: URL is not a valid name"},
        {"dict://h/m:sun:wn:%22x", "The strategy \"\"x\" of the dict: URL is not a valid name"},
        {"dict://h/d:sun?x=1", "A dict: URL has no query or fragment (? or #)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Only UrlError is caught: a URL that parses records a failure, and any other exception
        // escapes and fails the test.
        try {
            // The result is discarded; the call is made only to see whether it throws.
            ParseDictUrl(c.url);
            ADD_FAILURE() << "accepted";
        } catch (const UrlError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace lexon
