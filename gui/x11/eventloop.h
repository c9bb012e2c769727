#pragma once
#include "gui/x11/display.h"

#include <functional>

class TForm;

// Dispatches the window's events to the form until the window manager or the form asks to
// close the window or anyone destroys it, then returns the exit status 0. Blocks while
// nothing happens. Pointer positions reach the form in its logical pixels, rounded down.
// Exposed areas are re-sent from the form's composed client bitmap, those of the window's
// first mapping only where it differs from the background that the server painted there;
// after each pointer event or key only the rectangles that the form reports changed are
// sent. The text the form copies is served as the CLIPBOARD selection. The form must have
// been composed. Once the first exposures are answered, onShown is called.
int RunEventLoop(const TDisplay& display, Window w, TForm& form,
                 const std::function<void()>& onShown);
