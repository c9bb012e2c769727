#pragma once
#include <X11/Xlib.h>

#include <string>

// Start-up notification, as freedesktop.org's protocol describes it: a launcher that shows
// feedback while a program starts hands it an id in $DESKTOP_STARTUP_ID; the program's
// window carries the id, and the program says when its start-up is complete.

// The id from the environment, which is cleared, so that programs started from here do not
// take it for theirs; empty without one.
std::string TakeStartupId();
// Sets the id as the window's _NET_STARTUP_ID, before the window is mapped; nothing for
// an empty id.
void TagStartup(Display* d, Window w, const std::string& id);
// Sends the "remove" message for the id to the root window: the window shows its first
// frame, the launcher's feedback ends. Nothing for an empty id.
void EndStartup(Display* d, Window w, const std::string& id);
