// The two ways text reaches the transcript.
#pragma once

#include <string>

#include "client/ports.h"

namespace lexon {

// Adds a line: after the text when the transcript is empty or ends with CR LF,
// otherwise on a new line. CR LF inside `line` starts further lines.
void AddLine(WindowPort& window, const std::string& line);

// Appends text right after the last character, adding no line end.
inline void AppendText(WindowPort& window, const std::string& piece) {
    window.AppendTranscript(piece);
}

}  // namespace lexon
