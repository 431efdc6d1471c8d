#include "ui/main_window/window_memory.h"

#include <optional>
#include <string>
#include <utility>

#include "base/small_file.h"
#include "ui/main_window/transcript_file.h"

namespace lexon {
namespace {

// How long the zoom must stay unchanged before it is written, and how long look-ups
// must rest before the history is.
constexpr int kZoomRestMs = 500;
constexpr int kHistoryRestMs = 1000;

// The files are conveniences: a folder that cannot be written keeps them for this
// run only, and the settings, saved to the same folder, report that folder's trouble.
void Replace(const std::filesystem::path& file, const std::string& text) {
    try {
        SaveTextFile(file, text);
    } catch (const std::exception&) {
    }
}

}  // namespace

WindowMemory::WindowMemory(QObject* parent, std::filesystem::path folder, int smallestZoom,
                           int largestZoom)
    : QObject(parent), folder_(std::move(folder)) {
    if (const std::optional<std::string> text =
            ReadSmallFile(folder_ / "view.ini", kMostViewFileBytes))
        view_ = ParseViewFile(*text, smallestZoom, largestZoom);
    rest_.setSingleShot(true);
    rest_.setInterval(kZoomRestMs);
    connect(&rest_, &QTimer::timeout, this, [this] { SaveView(); });
    historyRest_.setSingleShot(true);
    historyRest_.setInterval(kHistoryRestMs);
    connect(&historyRest_, &QTimer::timeout, this, [this] { SaveHistory(pendingHistory_); });
}

WindowMemory::~WindowMemory() {
    if (rest_.isActive())
        SaveView();
    if (historyRest_.isActive())
        SaveHistory(pendingHistory_);
}

void WindowMemory::ZoomChanged(int steps) {
    view_.zoom = steps;
    rest_.start();
}

void WindowMemory::SaveView() {
    rest_.stop();
    Replace(folder_ / "view.ini", FormatViewFile(view_));
}

WordHistory WindowMemory::LoadHistory() const {
    const std::optional<std::string> text =
        ReadSmallFile(folder_ / "history.txt", kMostHistoryBytes);
    return text ? WordHistory::Parse(*text) : WordHistory();
}

void WindowMemory::HistoryChanged(const WordHistory& history) {
    pendingHistory_ = history;
    historyRest_.start();
}

void WindowMemory::SaveHistory(const WordHistory& history) {
    historyRest_.stop();
    Replace(folder_ / "history.txt", history.Format());
}

}  // namespace lexon
