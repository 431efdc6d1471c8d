// The two ways text reaches the transcript.
#pragma once

#include <string>

#include "client/ports.h"

namespace lexon {

// How a text for the transcript is encoded: in the local code page, or in UTF-8 (text
// from or for a server that speaks UTF-8).
enum class Charset { Local, Utf8 };

// Adds a line: after the text when the transcript is empty or ends with CR LF,
// otherwise on a new line. CR LF inside `line` starts further lines.
void AddLine(WindowPort& window, const std::string& line, Charset charset = Charset::Local);

// Appends text right after the last character, adding no line end.
inline void AppendText(WindowPort& window, const std::string& piece,
                       Charset charset = Charset::Local) {
    if (charset == Charset::Utf8)
        window.AppendTranscriptUtf8(piece);
    else
        window.AppendTranscript(piece);
}

}  // namespace lexon
