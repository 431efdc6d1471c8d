// The program's command line: `lexon [--selection | WORD | dict://URL]`,
// `lexon --popup WORD|--selection`, `--help`,
// `--version`, and where the system keeps a register of link handlers that a program
// writes itself (Windows), `--register` and `--unregister` for dict: links. What it asks of the
// window travels as a request, which a second start hands to the window that already runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/word_check.h"

namespace lexon {

// What the window is asked to do when it starts, or when another start hands it on.
struct Request {
    enum class Kind { Show, Word, Url, Selection };
    Kind kind = Kind::Show;
    std::string text;    // the word (UTF-8) or the URL
    bool popup = false;  // a word or the selection, shown in the popup at the pointer

    bool operator==(const Request&) const = default;
};

struct CommandLine {
    enum class Action { Run, Help, Version, Register, Unregister, Error };
    Action action = Action::Run;
    Request request;
    std::string error;  // for Error: what is wrong
};

// `args` without the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string HelpText();
std::string VersionText();

// A request as one line for the hand-off, and back; nothing for a line that is not
// a well-formed request.
std::string EncodeRequest(const Request& request);
std::optional<Request> DecodeRequest(std::string_view line);

}  // namespace lexon
