#include "client/transcript.h"

namespace lexon {

void AddLine(WindowPort& window, const std::string& line) {
    if (window.TranscriptAtLineStart())
        window.AppendTranscript(line + "\r\n");
    else
        window.AppendTranscript("\r\n" + line);
}

}  // namespace lexon
