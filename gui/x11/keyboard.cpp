/*
 * Turns Xlib key events into the key types of gui/hosts/keystroke.h. The event gives a key symbol,
 * and the symbol with its modifiers goes to the overloads taking plain integers.
 */
#include "gui/x11/keyboard.h"

#include <X11/Xutil.h>

#include <cstdint>

std::optional<TKeyStroke> KeyStrokeOf(KeySym sym, unsigned state) {
    const unsigned modifiers = (state & ControlMask ? kModCtrl : 0u) |
                               (state & Mod1Mask ? kModAlt : 0u) |
                               (state & Mod4Mask ? kModLogo : 0u);
    return KeyStrokeOf(static_cast<std::uint32_t>(sym), modifiers);
}

KeySym KeySymOf(XKeyEvent press) {
    KeySym sym = NoSymbol;
    char text[8];
    // Xlib applies Shift and the locks to the symbol here; the text is discarded.
    XLookupString(&press, text, sizeof text, &sym, nullptr);
    return sym;
}

TKeyPress KeyPressOf(XKeyEvent press) {
    const KeySym sym = KeySymOf(press);
    TKeyPress key = KeyPressOf(static_cast<std::uint32_t>(sym), press.keycode, press.state,
                               static_cast<unsigned>(press.time), XKeysymToString(sym));
    key.Released = press.type == KeyRelease;
    return key;
}
