// What the whole program shares in looks: its name, its font and its icon.
#pragma once

#include <QIcon>

namespace lexon {

// Names the application "Lexon Client" and sets its font: "MS Sans Serif" at 11
// pixels, or a narrow sans-serif font of about its width where that one is missing.
void ApplyProgramLook();

// The program's icon, an open dictionary: the sizes the build rendered from the
// picture that is installed for the desktop.
QIcon ProgramIcon();

}  // namespace lexon
