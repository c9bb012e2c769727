#pragma once
#include "gui/keys.h"

#include <cstdint>
#include <optional>

struct TKeyStroke {
    TKey Key;
    TShift Shift;
    bool operator==(const TKeyStroke&) const = default;
};

// The modifiers held with a key, as bits of a mask; the others give a key no meaning.
enum TModifier : unsigned { kModCtrl = 1, kModAlt = 2, kModLogo = 4 };

// What a key press means to the program: its key symbol (the numbers X and xkbcommon
// share), as the keyboard layout, Shift, Caps Lock and Num Lock made it, and whether Ctrl
// was held. None for the keys the program has no use for, and while Alt or the logo key is
// held: those combinations belong to the desktop.
std::optional<TKeyStroke> KeyStrokeOf(std::uint32_t keysym, unsigned modifiers);

// The code point a key symbol types: Latin-1's printable symbols are their own code points,
// and 0x01000000 plus a code point stands for any other; 0 for a symbol that types nothing.
char32_t TypedBy(std::uint32_t keysym);

// The press as a screen reader hears it (TForm::KeyFilter): the text the key symbol types,
// or else `name`, the symbol's name as the host's keyboard library gives it (may be null).
TKeyPress KeyPressOf(std::uint32_t keysym, unsigned keycode, unsigned modifiers, unsigned time,
                     const char* name);
