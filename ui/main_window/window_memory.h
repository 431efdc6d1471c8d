// What the window remembers between runs, beside the settings: view.ini (the zoom,
// the server and database selected, the window's place and size) and history.txt
// (the words looked up). Both are read only when they are small regular files, and
// written as the settings are saved: under the save lock, whole under a new name that
// then replaces the old file, so a crash leaves the old file or the new one.
#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/word_history.h"
#include "settings/save_lock.h"
#include "ui/main_window/view_file.h"

namespace lexon {

class WindowMemory : public QObject {
  public:
    // Reads view.ini in `folder`; a zoom outside the given steps makes it damaged.
    // Writes wait through `wait` while another copy of the program saves.
    WindowMemory(QObject* parent, std::filesystem::path folder, int smallestZoom, int largestZoom,
                 LockWait& wait = SleepingLockWait());
    // Writes what has not been written yet.
    ~WindowMemory() override;

    ViewState& View() { return view_; }

    // A new zoom: written once the wheel or the keys have rested, not at each step.
    void ZoomChanged(int steps);

    // The newest words of history.txt that a start reads.
    WordHistory LoadHistory() const;
    // A word looked up (UTF-8): written once look-ups have rested a moment, so that a
    // session that never closes keeps its words, and a run of look-ups writes once.
    void WordLookedUp(const std::string& word);
    // Gets the history as a write leaves it: what the file held, from another window
    // on the same folder too, with this window's new words.
    void OnHistoryWritten(std::function<void(const WordHistory&)> written);

    // Writes view.ini and the new words now.
    void SaveAll();

  private:
    void Save(bool view, bool history);

    std::filesystem::path folder_;
    LockWait& wait_;
    ViewState view_;
    QTimer rest_;
    QTimer historyRest_;
    // Looked up since the last write, oldest first.
    std::vector<std::string> newWords_;
    std::function<void(const WordHistory&)> historyWritten_;
};

}  // namespace lexon
