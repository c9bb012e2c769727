#pragma once
#include "gui/hosts/keystroke.h"

#include <X11/Xlib.h>

#include <optional>

// What a key press means to the program (gui/hosts/keystroke.h), from its key symbol and the
// press's modifier mask `state`.
std::optional<TKeyStroke> KeyStrokeOf(KeySym sym, unsigned state);

// The key symbol of a press, as the server's keyboard mapping gives it.
KeySym KeySymOf(XKeyEvent press);

// The press or release as a screen reader hears it (TForm::KeyFilter).
TKeyPress KeyPressOf(XKeyEvent press);
