// The end of the session ends this program the way the user's close box does, so
// that the settings are saved: SIGTERM, which a logout sends to the programs still
// running on POSIX systems; WM_ENDSESSION, which Windows sends at log off and shut
// down (termination_posix.cpp, termination_windows.cpp).
#pragma once

#include "ui/main_window/main_window.h"

namespace lexon {

// From now on the session's end closes `window` through its close handler, as its Quit
// does (a window kept in the tray too). While a modal
// dialog or message box is open the window cannot close; the program then ends at
// once, as it would without this handler, and what the dialog held unconfirmed is
// lost as with Cancel.
void CloseOnTerminate(TForm1& window);

// While one lives, the session's end ends the program at once, as while a modal dialog is open:
// for waits inside the window's handlers (another copy's save), which a logout must
// not sit out. What is unsaved is lost as with a kill.
class EndAtOnceOnTerminate {
  public:
    EndAtOnceOnTerminate();
    EndAtOnceOnTerminate(const EndAtOnceOnTerminate&) = delete;
    EndAtOnceOnTerminate& operator=(const EndAtOnceOnTerminate&) = delete;
    ~EndAtOnceOnTerminate();
};

// Whether an EndAtOnceOnTerminate lives now.
bool TerminationEndsAtOnce();

}  // namespace lexon
