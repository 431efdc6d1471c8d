// What view.ini keeps of the window between runs: the transcript's zoom, the server
// and database selected, the window's place and size, and the preferences for looking
// up from other programs. One "Key=Value" line each; a file that does not read whole
// gives the defaults, all of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexon {

struct ViewState {
    int zoom = 0;             // steps from the normal text size
    std::string server;       // the selected server's address, or kAllServersEntry
    std::string database;     // the selected database's name; empty: "All dics"
    std::optional<int> x, y;  // the window's normal place, when known
    std::optional<int> width, height;
    bool maximized = false;
    // The global shortcut in Qt's portable key names ("Ctrl+Alt+W"); empty: none.
    std::string globalShortcut = "Ctrl+Alt+W";
    bool trayIcon = true;
    bool closeToTray = false;
    bool watchClipboard = false;
    // View -> "Protocol lines" and "Wrap long lines".
    bool protocolLines = true;
    bool wrapLines = false;

    bool operator==(const ViewState&) const = default;
};

// What `server` holds while "All servers" is selected: no server's address.
inline constexpr const char* kAllServersEntry = "*";

// The largest view.ini that is read.
inline constexpr std::size_t kMostViewFileBytes = 64 * 1024;

// A zoom outside `smallestZoom` to `largestZoom` makes the file damaged.
ViewState ParseViewFile(std::string_view text, int smallestZoom, int largestZoom);
std::string FormatViewFile(const ViewState& state);

}  // namespace lexon
