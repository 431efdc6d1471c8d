#include "ui/main_window/window_memory.h"

#include <optional>
#include <utility>

#include "base/small_file.h"
#include "ui/main_window/transcript_file.h"

namespace lexon {
namespace {

// How long the zoom must stay unchanged before it is written, and how long look-ups
// must rest before the history is.
constexpr int kZoomRestMs = 500;
constexpr int kHistoryRestMs = 1000;

WordHistory ReadHistory(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadNewestLines(file, WordHistory::kMostFileBytes);
    return text ? WordHistory::Parse(*text) : WordHistory();
}

}  // namespace

WindowMemory::WindowMemory(QObject* parent, std::filesystem::path folder, int smallestZoom,
                           int largestZoom, LockWait& wait)
    : QObject(parent), folder_(std::move(folder)), wait_(wait) {
    if (const std::optional<std::string> text =
            ReadSmallFile(folder_ / kViewFileName, kMostViewFileBytes))
        view_ = ParseViewFile(*text, smallestZoom, largestZoom);
    rest_.setSingleShot(true);
    rest_.setInterval(kZoomRestMs);
    connect(&rest_, &QTimer::timeout, this, [this] { Save(true, false); });
    historyRest_.setSingleShot(true);
    historyRest_.setInterval(kHistoryRestMs);
    connect(&historyRest_, &QTimer::timeout, this, [this] { Save(false, true); });
}

// The window that told of the words may be gone by now: it hears nothing more.
WindowMemory::~WindowMemory() {
    historyWritten_ = nullptr;
    if (rest_.isActive() || historyRest_.isActive())
        Save(rest_.isActive(), historyRest_.isActive());
}

void WindowMemory::ZoomChanged(int steps) {
    view_.zoom = steps;
    rest_.start();
}

WordHistory WindowMemory::LoadHistory() const {
    return ReadHistory(folder_ / kHistoryFileName);
}

void WindowMemory::WordLookedUp(const std::string& word) {
    newWords_.push_back(word);
    historyRest_.start();
}

void WindowMemory::OnHistoryWritten(std::function<void(const WordHistory&)> written) {
    historyWritten_ = std::move(written);
}

void WindowMemory::SaveAll() {
    Save(true, true);
}

// The files are conveniences: a folder that cannot be written, or another copy that
// saves for longer than a save waits, keeps them for this run only (new words wait
// for the next write), and the settings, saved to the same folder, report that
// trouble. The history takes in what the file holds at the moment, so that two
// windows on one folder keep each other's words.
void WindowMemory::Save(bool view, bool history) {
    if (view)
        rest_.stop();
    if (history)
        historyRest_.stop();
    history = history && !newWords_.empty();
    if (!view && !history)
        return;
    std::optional<WordHistory> written;
    try {
        const SaveLock lock(folder_, wait_);
        lock.RemoveLeftovers();
        if (view)
            SaveTextFile(folder_ / kViewFileName, FormatViewFile(view_));
        if (history) {
            WordHistory merged = ReadHistory(folder_ / kHistoryFileName);
            for (const std::string& word : newWords_)
                merged.Add(word);
            SaveTextFile(folder_ / kHistoryFileName, merged.Format());
            newWords_.clear();
            written = std::move(merged);
        }
    } catch (const std::exception&) {
    }
    if (written && historyWritten_)
        historyWritten_(*written);
}

}  // namespace lexon
