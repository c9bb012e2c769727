#pragma once
#include "gui/x11/connection.h"

#include <string>

class TApplication;
class TForm;

// Runs the form in window `w` with the host core (gui/hostcore.h) on the application's
// loop, which also serves every descriptor that other parts of the program watch, until
// the form or the window manager closes the window or anyone destroys it; then returns
// the exit status 0. Zero CPU while nothing happens: before each wait the output is
// flushed and every event Xlib has already read is handled. Pointer positions reach the
// form in its logical pixels, rounded down, at its scale at the time. Exposed areas are
// re-sent from the form's client bitmap, those of the first mapping only where it differs
// from the background the server painted there. A new Xft.dpi in the root window's
// resources that gives another scale is the form's new scale, and the window takes its
// new size. The text the form copies is served as the CLIPBOARD selection. Once the first
// mapping's exposures are answered, the start-up with the launcher's `startupId` (if any)
// is complete and the window shows. Each key press is offered to the form's KeyFilter
// first. The form must have been composed.
int RunWindow(const TX11Connection& display, Window w, TApplication& application, TForm& form,
              const std::string& startupId);
