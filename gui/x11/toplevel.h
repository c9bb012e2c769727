#pragma once
#include "gui/x11/connection.h"

#include <string>

class TApplication;
class TForm;

// The events the top-level window reports from the start.
constexpr long kX11TopLevelEvents = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                                    ButtonReleaseMask | PointerMotionMask | StructureNotifyMask |
                                    FocusChangeMask;

// The version of the drag-and-drop protocol (XDND) the window speaks.
constexpr unsigned long kX11XdndVersion = 5;

// Creates the form's top-level window, tells the window manager what it needs (caption,
// class, icon, the frame position asked for, the close protocol, the owning process) and
// maps it; the form's size is the least the window takes. The window is ClientWidth x ClientHeight
// at the form's scale, filled with the form's colour wherever nothing is drawn, and reports
// exposures, key presses, left-button presses and releases, pointer motion, focus changes and
// changes to its structure, its destruction among them; the root window reports changes to its
// properties. A launcher's start-up id (TakeStartupId) is set on it before it is mapped.
Window MapTopLevel(const TX11Connection& display, const TApplication& application,
                   const TForm& form, const std::string& startupId);

// Tells the window manager that the window takes no size smaller than the form's client.
void SetMinimumSize(Display* d, Window w, const TForm& form);
