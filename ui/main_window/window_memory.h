// What the window remembers between runs, beside the settings: view.ini (the zoom,
// the server and database selected, the window's place and size) and history.txt
// (the words looked up). Both are read only when they are small regular files, and
// written whole under a new name that then replaces the old file, so a crash leaves
// the old file or the new one.
#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>

#include "client/word_history.h"
#include "ui/main_window/view_file.h"

namespace lexon {

class WindowMemory : public QObject {
  public:
    // The largest history.txt that is read.
    static constexpr std::size_t kMostHistoryBytes = 1024 * 1024;

    // Reads view.ini in `folder`; a zoom outside the given steps makes it damaged.
    WindowMemory(QObject* parent, std::filesystem::path folder, int smallestZoom, int largestZoom);
    // Writes a zoom that has not been written yet.
    ~WindowMemory() override;

    ViewState& View() { return view_; }

    // A new zoom: written once the wheel or the keys have rested, not at each step.
    void ZoomChanged(int steps);
    // Writes view.ini now.
    void SaveView();

    WordHistory LoadHistory() const;
    // A word looked up: the history is written once look-ups have rested a moment,
    // so that a session that never closes keeps its words, and a run of look-ups
    // writes once.
    void HistoryChanged(const WordHistory& history);
    // Writes history.txt now.
    void SaveHistory(const WordHistory& history);

  private:
    std::filesystem::path folder_;
    ViewState view_;
    QTimer rest_;
    QTimer historyRest_;
    WordHistory pendingHistory_;
};

}  // namespace lexon
