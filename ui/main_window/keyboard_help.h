// The window's keys on one page: those of the menu's entries, read from the menu bar
// so that a new entry shows here too, and those that work without a menu entry.
#pragma once

#include <QKeySequence>
#include <QMenuBar>
#include <QWidget>

namespace lexon {

// Shows the page beside `window`, which stays usable; a page already open comes to
// the front.
// `global` is the shortcut that works in every program, empty when there is none.
void ShowKeyboardHelp(QWidget* window, const QMenuBar& bar, const QKeySequence& global);

}  // namespace lexon
