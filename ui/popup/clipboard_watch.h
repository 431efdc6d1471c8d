// Looks up what the user copies in other programs, when asked to: a short text of a
// few words, never one that a password manager marks as secret.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace lexon {

class ClipboardWatch : public QObject {
  public:
    // `lookUp` gets each newly copied text of 1 to 5 words and at most 64 characters,
    // blanks folded, while the watch is on.
    ClipboardWatch(QObject* parent, std::function<void(const QString&)> lookUp);

    // Off at first.
    void SetOn(bool on) { on_ = on; }
    // Copies that the program makes itself (reading a selection on Windows copies it,
    // then puts the user's clipboard back) are not the user's: from Pause to Resume,
    // and the news of what the clipboard holds at Resume, are passed over.
    void Pause() { paused_ = true; }
    void Resume();

  private:
    void Copied();

    std::function<void(const QString&)> lookUp_;
    bool on_ = false;
    bool paused_ = false;
    std::optional<QString> held_;  // what the clipboard held at Resume
};

}  // namespace lexon
