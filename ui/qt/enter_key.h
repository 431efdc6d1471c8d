// Enter on a push button that has the focus presses it, as Space does. The windows
// have no default button, so Enter anywhere else presses nothing.
#pragma once

#include <QPushButton>

namespace lexon {

void PressOnEnter(QPushButton* button);

}  // namespace lexon
