// What the window does with a request from the command line, its own or one that a
// later start handed on: comes to the front, and looks up the word, the selection or
// the dict: link once its lists are filled.
#pragma once

#include "ui/app/command_line.h"
#include "ui/app/single_instance.h"
#include "ui/main_window/main_window.h"

namespace lexon {

void CarryOut(TForm1& form, const Request& request);

// Carries out `own` and every request that reaches `single`.
void ServeRequests(SingleWindow& single, TForm1& form, const Request& own);

}  // namespace lexon
