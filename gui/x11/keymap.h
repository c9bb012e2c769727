#pragma once
#include "gui/keys.h"

#include <X11/Xlib.h>

#include <optional>

struct TKeyStroke {
    TKey Key;
    TShift Shift;
    bool operator==(const TKeyStroke&) const = default;
};

// What a key press means to the program: its key symbol, as the keyboard layout, Shift,
// Caps Lock and Num Lock made it, and whether Ctrl was held (`state` is the press's
// modifier mask). None for the keys the program has no use for, and while Alt or the
// logo key is held: those combinations belong to the desktop.
std::optional<TKeyStroke> KeyStrokeOf(KeySym sym, unsigned state);

// The key symbol of a press, as the server's keyboard mapping gives it.
KeySym KeySymOf(XKeyEvent press);

// The press as a screen reader hears it (TForm::KeyFilter).
TKeyPress KeyPressOf(XKeyEvent press);
