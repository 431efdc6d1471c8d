// "Save transcript as..." saves the whole transcript, and "Save selection as..." the
// selection, each as a UTF-8 text file, lines as they came (the pane's own row breaks
// left out), each ended by LF.
#pragma once

#include <QPlainTextEdit>
#include <filesystem>
#include <string>

namespace lexon {

std::string TranscriptToSave(const QPlainTextEdit& pane);
std::string SelectionToSave(const QPlainTextEdit& pane);

// Writes `text` under a new name beside `path` and moves it into place, so that a
// failure or a crash leaves whatever was there before; failures are raised. The
// window's own small files are saved the same way.
void SaveTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace lexon
