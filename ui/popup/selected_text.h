#pragma once

// The text selected in the program in front, for a look-up from another program.
// On X11 and Wayland that is the primary selection (selected_text_posix.cpp); Windows
// has none, so there the program in front is asked to copy, and the user's clipboard
// is put back afterwards (selected_text_windows.cpp).

#include <QObject>
#include <QString>
#include <functional>

namespace lexon {

// Calls `done` with the selected text, never before this returns; not at all when
// `context` is gone by then.
void ReadSelectedText(QObject* context, std::function<void(const QString&)> done);

}  // namespace lexon
