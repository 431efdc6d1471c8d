/*
 * Reads and writes view.ini as key=value lines, into a ViewState and back. ParseViewFile passes
 * each line to Take, which knows each key's form; a bad line, an unknown or repeated key or a zoom
 * outside the given range makes the whole file read as a default ViewState. FormatViewFile always
 * writes Zoom and Maximized, the server, database and geometry only when set, and the switches
 * only when they differ from the defaults.
 */
#include "ui/main_window/view_file.h"

#include <charconv>
#include <set>

namespace lexon {
namespace {

bool ParseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars must use up the whole text: "12" passes, while "12a", " 12" and "+12" fail, since
    // from_chars takes no leading plus; a leading minus is accepted.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "x,y,width,height", sizes positive.
bool ParseGeometry(std::string_view text, ViewState& state) {
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        // The first three fields end at a comma, the last at the text's end: "10,20,800,600" gives
        // 10, 20, 800 and then "600", while "1,2,3,4,5" fails, since "4,5" is no number.
        const std::size_t comma = i < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos || !ParseInt(text.substr(0, comma), values[i]))
            return false;
        text.remove_prefix(i < 3 ? comma + 1 : comma);
    }
    // The position may be negative or zero; a width or height of zero or less rejects the line,
    // and the state is only set once all four values pass.
    if (values[2] <= 0 || values[3] <= 0)
        return false;
    state.x = values[0];
    state.y = values[1];
    state.width = values[2];
    state.height = values[3];
    return true;
}

struct Reading {
    ViewState& state;
    int smallestZoom;
    int largestZoom;
};

bool Take(std::string_view key, std::string_view value, const Reading& reading) {
    ViewState& state = reading.state;
    if (key == "Zoom")
        return ParseInt(value, state.zoom) && state.zoom >= reading.smallestZoom &&
               state.zoom <= reading.largestZoom;
    if (key == "Server")
        return state.server.assign(value), true;
    if (key == "Database")
        return state.database.assign(value), true;
    if (key == "Geometry")
        return ParseGeometry(value, state);
    if (key == "GlobalShortcut")
        return state.globalShortcut.assign(value), true;
    const struct {
        std::string_view key;
        bool& value;
    } switches[] = {
        {"Maximized", state.maximized},         {"TrayIcon", state.trayIcon},
        {"CloseToTray", state.closeToTray},     {"WatchClipboard", state.watchClipboard},
        {"ProtocolLines", state.protocolLines}, {"WrapLines", state.wrapLines}};
    for (const auto& [name, on] : switches)
        if (key == name) {
            // Only "0" and "1" are accepted; the bool is set before that check, but a false return
            // makes ParseViewFile discard the whole state.
            on = value == "1";
            return value == "0" || value == "1";
        }
    return false;
}

}  // namespace

ViewState ParseViewFile(std::string_view text, int smallestZoom, int largestZoom) {
    ViewState state;
    const Reading reading{state, smallestZoom, largestZoom};
    std::set<std::string_view> seen;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline runs to the end of the text, and a trailing newline simply
        // ends the loop, so no empty line is read.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        // A line without '=' (a blank one included), a carriage return left inside a line, or a
        // key already seen rejects the file; `seen` holds views into `text`, which stay valid for
        // this call.
        if (equals == std::string_view::npos || line.find('\r') != std::string_view::npos ||
            !seen.insert(line.substr(0, equals)).second ||
            !Take(line.substr(0, equals), line.substr(equals + 1), reading))
            return {};
    }
    return state;
}

std::string FormatViewFile(const ViewState& state) {
    std::string text = "Zoom=" + std::to_string(state.zoom) + "\n";
    if (!state.server.empty())
        text += "Server=" + state.server + "\n";
    if (!state.database.empty())
        text += "Database=" + state.database + "\n";
    // Geometry is written only when all four parts are set, matching ParseGeometry, which sets all
    // four or none.
    if (state.x && state.y && state.width && state.height)
        text += "Geometry=" + std::to_string(*state.x) + "," + std::to_string(*state.y) + "," +
                std::to_string(*state.width) + "," + std::to_string(*state.height) + "\n";
    text += std::string("Maximized=") + (state.maximized ? "1" : "0") + "\n";
    // Written only when changed, so that a file that keeps the defaults still reads in
    // an older version, which takes these keys for damage.
    const ViewState defaults;
    if (state.globalShortcut != defaults.globalShortcut)
        text += "GlobalShortcut=" + state.globalShortcut + "\n";
    const struct {
        const char* key;
        bool on;
        bool byDefault;
    } switches[] = {{"TrayIcon", state.trayIcon, defaults.trayIcon},
                    {"CloseToTray", state.closeToTray, defaults.closeToTray},
                    {"WatchClipboard", state.watchClipboard, defaults.watchClipboard},
                    {"ProtocolLines", state.protocolLines, defaults.protocolLines},
                    {"WrapLines", state.wrapLines, defaults.wrapLines}};
    for (const auto& [key, on, byDefault] : switches)
        if (on != byDefault)
            text += std::string(key) + (on ? "=1\n" : "=0\n");
    return text;
}

}  // namespace lexon
