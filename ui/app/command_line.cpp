/*
 * Turns the program's arguments into an action and one request, and turns a request into a single
 * line for the hand-off and back. ParseCommandLine scans the options, returns at once for help,
 * version or registration, collects operands and builds the request. The parser and DecodeRequest
 * both judge the request with RequestError, so a handed-off line has to meet the same rules as a
 * typed command line. EncodeRequest writes an optional popup prefix, a keyword and the text, then
 * a newline, and DecodeRequest removes these in the same order.
 */
#include "ui/app/command_line.h"

#include <algorithm>

#include "base/translation.h"
#include "client/dict_url.h"
#include "ui/app/link_registration.h"

namespace lexon {
namespace {

// Gives a message for a request that breaks the rules, and nothing otherwise. Only Word and
// Selection may carry popup. A URL has to get through ParseDictUrl, which reports a fault by
// throwing UrlError, and that error's text becomes the message.
std::optional<std::string> RequestError(const Request& request) {
    switch (request.kind) {
        case Request::Kind::Word:
            return WordError(request.text);
        case Request::Kind::Url:
            if (request.popup)
                return Tr("CommandLine", "--popup takes a WORD or --selection");
            try {
                ParseDictUrl(request.text);
            } catch (const UrlError& e) {
                return e.what();
            }
            return std::nullopt;
        case Request::Kind::Show:
            if (request.popup)
                return Tr("CommandLine", "--popup takes a WORD or --selection");
            // Show without popup shares Selection's rule that the request carries no text.
            [[fallthrough]];
        case Request::Kind::Selection:
            return request.text.empty()
                       ? std::nullopt
                       : std::optional<std::string>(Tr("CommandLine", "unexpected text"));
    }
    return std::nullopt;
}

// Only the action and the message are set; the request keeps its default.
CommandLine Fail(std::string error) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = std::move(error);
    return line;
}

// Hand-off keywords. The ones followed by text or by another request end with a space.
constexpr std::string_view kShow = "show";
constexpr std::string_view kWord = "word ";
constexpr std::string_view kUrl = "url ";
constexpr std::string_view kSelection = "selection";
constexpr std::string_view kPopup = "popup ";

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    std::vector<std::string> operands;
    // Becomes false after "--", so later arguments are operands even when they start with a dash:
    // "lexon -- -x" looks up "-x".
    bool options = true;
    bool selection = false;
    bool popup = false;
    // Arguments are read in order, and help, version or registration ends the scan: "--help
    // --bogus" gives help, while "--bogus --help" fails.
    for (const std::string& arg : args) {
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            line.action = CommandLine::Action::Help;
            return line;
        } else if (options && arg == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (options && LinkRegistrationOffered() &&
                   (arg == "--register" || arg == "--unregister")) {
            line.action = arg == "--register" ? CommandLine::Action::Register
                                              : CommandLine::Action::Unregister;
            return line;
        } else if (options && arg == "--selection") {
            selection = true;
        } else if (options && arg == "--popup") {
            popup = true;
        } else if (options && arg.size() > 1 && arg.front() == '-') {
            return Fail(Format(Tr("CommandLine", "unknown option %1"), {arg}));
        } else {
            operands.push_back(arg);
        }
    }
    // An unquoted phrase arrives as several operands, for example "ice" and "cream", and is
    // refused.
    if (operands.size() > 1)
        return Fail(
            Tr("CommandLine", "give one WORD or dict: URL; quote a phrase (\"ice cream\")"));
    if (selection && !operands.empty())
        return Fail(Tr("CommandLine", "--selection takes no WORD or URL"));
    // With neither a selection nor an operand, the default Show request with empty text stays.
    if (selection)
        line.request = {Request::Kind::Selection, ""};
    else if (!operands.empty())
        line.request = {IsDictUrl(operands[0]) ? Request::Kind::Url : Request::Kind::Word,
                        operands[0]};
    // popup is set after the kind is chosen, so "--popup" alone gives a Show request that
    // RequestError refuses.
    line.request.popup = popup;
    if (const std::optional<std::string> error = RequestError(line.request))
        return Fail(*error);
    return line;
}

std::string HelpText() {
    //: Keep the options, WORD, URL and the URL forms as they are; keep lines within 80
    //: columns.
    return Format(Tr("CommandLine", R"(Usage: lexon [--selection | WORD | dict://URL]
       lexon --popup WORD | --popup --selection
       lexon --help | --version

Lexon Client, a desktop client for dictionary servers (DICT, RFC 2229).

  WORD          look WORD up on the server selected in the window, in the
                database selected there; a phrase is one argument ("ice cream")
  dict://URL    open a dict: link (RFC 2229 section 5):
                  dict://[user[;auth]@]host[:port]/d:word[:database[:n]]
                  dict://[user[;auth]@]host[:port]/m:word[:database[:strategy[:n]]]
                d: looks the word up, m: lists the words that match it; the
                database defaults to "!" (the first that has the word), the
                strategy to "." (the server's default), the port to 2628.
                A host that is not in the server list is used for that look-up
                and not stored. The login and n are read but not used.
  --selection   look up the selected text (the primary selection where the
                desktop has one, else the clipboard)
  --popup       show the definitions of WORD or of the selection in a small
                window at the pointer instead of the main window
  --help        show this help and exit
  --version     show the version and exit
%1
One window serves each settings folder: when it runs already, lexon hands the
request to it, brings it to the front and exits at once.
A look-up given while no connection is up connects to the selected server first.
)"),
                  {LinkRegistrationHelp()});
}

std::string VersionText() {
    return std::string("lexon ") + LEXON_VERSION + "\n";
}

// A popup request is written as the prefix followed by the same request with popup cleared, so the
// recursion runs only once: a popup word "ice cream" becomes "popup word ice cream\n".
std::string EncodeRequest(const Request& request) {
    if (request.popup) {
        Request shown = request;
        shown.popup = false;
        return std::string(kPopup) + EncodeRequest(shown);
    }
    switch (request.kind) {
        case Request::Kind::Word:
            return std::string(kWord) + request.text + "\n";
        case Request::Kind::Url:
            return std::string(kUrl) + request.text + "\n";
        case Request::Kind::Selection:
            return std::string(kSelection) + "\n";
        case Request::Kind::Show:
            // Show, and any kind value the switch does not list, is written as "show\n" below.
            break;
    }
    return std::string(kShow) + "\n";
}

std::optional<Request> DecodeRequest(std::string_view line) {
    // A line without its final newline is refused, and only that one newline is removed.
    if (!line.ends_with('\n'))
        return std::nullopt;
    line.remove_suffix(1);
    Request request;
    // The prefix is tested before the kind, in the order EncodeRequest writes them.
    if (line.starts_with(kPopup)) {
        request.popup = true;
        line.remove_prefix(kPopup.size());
    }
    // show and selection have to match the whole line, so "show x" matches no branch and gives
    // nothing.
    if (line == kShow) {
        request.kind = Request::Kind::Show;
    } else if (line == kSelection) {
        request.kind = Request::Kind::Selection;
    } else if (line.starts_with(kWord)) {
        request.kind = Request::Kind::Word;
        // The text is everything after "word ", spaces included.
        request.text = line.substr(kWord.size());
    } else if (line.starts_with(kUrl)) {
        request.kind = Request::Kind::Url;
        request.text = line.substr(kUrl.size());
    } else {
        return std::nullopt;
    }
    // The same check as the parser applies, so for example "popup url ...\n" decodes to nothing.
    if (RequestError(request))
        return std::nullopt;
    return request;
}

}  // namespace lexon
