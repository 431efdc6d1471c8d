/*
 * Adds a line to the transcript, putting CR LF after it at a line start and before it otherwise.
 */
#include "client/transcript.h"

namespace lexon {

void AddLine(WindowPort& window, const std::string& line, Charset charset) {
    // Mid-line, the line goes after a new CR LF and leaves the transcript without a trailing line
    // end.
    if (window.TranscriptAtLineStart())
        AppendText(window, line + "\r\n", charset);
    else
        AppendText(window, "\r\n" + line, charset);
}

}  // namespace lexon
