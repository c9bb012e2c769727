#include "gui/x11/keymap.h"

#include "model/utf8.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

// The keypad's keys count as their twins; a letter counts in either case, so that Caps
// Lock leaves Ctrl+C a copy.
constexpr struct {
    KeySym Sym;
    TKey Key;
} kKeys[] = {
    {XK_Left, TKey::Left},
    {XK_KP_Left, TKey::Left},
    {XK_Right, TKey::Right},
    {XK_KP_Right, TKey::Right},
    {XK_Up, TKey::Up},
    {XK_KP_Up, TKey::Up},
    {XK_Down, TKey::Down},
    {XK_KP_Down, TKey::Down},
    {XK_Home, TKey::Home},
    {XK_KP_Home, TKey::Home},
    {XK_End, TKey::End},
    {XK_KP_End, TKey::End},
    {XK_Escape, TKey::Escape},
    {XK_space, TKey::Space},
    {XK_KP_Space, TKey::Space},
    {XK_Return, TKey::Return},
    {XK_KP_Enter, TKey::Return},
    {XK_4, TKey::Four},
    {XK_KP_4, TKey::Four},
    {XK_5, TKey::Five},
    {XK_KP_5, TKey::Five},
    {XK_c, TKey::C},
    {XK_C, TKey::C},
    {XK_Insert, TKey::Insert},
    {XK_KP_Insert, TKey::Insert},
    {XK_q, TKey::Q},
    {XK_Q, TKey::Q},
    {XK_w, TKey::W},
    {XK_W, TKey::W},
};

// The code point a key symbol types: Latin-1's printable symbols are their own code
// points, and 0x01000000 plus a code point stands for any other; 0 for a symbol that types
// nothing.
char32_t TypedBy(KeySym sym) {
    if ((sym >= 0x20 && sym <= 0x7E) || (sym >= 0xA0 && sym <= 0xFF))
        return static_cast<char32_t>(sym);
    if (sym >= 0x01000100 && sym <= 0x0110FFFF)
        return static_cast<char32_t>(sym - 0x01000000);
    return 0;
}

} // namespace

std::optional<TKeyStroke> KeyStrokeOf(KeySym sym, unsigned state) {
    if (state & (Mod1Mask | Mod4Mask))
        return std::nullopt;
    const TShift shift = state & ControlMask ? TShift::Ctrl : TShift::Plain;
    for (const auto& k : kKeys)
        if (k.Sym == sym)
            return TKeyStroke{k.Key, shift};
    return std::nullopt;
}

KeySym KeySymOf(XKeyEvent press) {
    KeySym sym = NoSymbol;
    char text[8];
    XLookupString(&press, text, sizeof text, &sym, nullptr);
    return sym;
}

TKeyPress KeyPressOf(XKeyEvent press) {
    const KeySym sym = KeySymOf(press);
    TKeyPress key{static_cast<unsigned>(sym),
                  press.keycode,
                  press.state,
                  static_cast<unsigned>(press.time),
                  {},
                  false};
    if (const char32_t typed = TypedBy(sym)) {
        AppendUtf8(key.Text, typed);
        key.Typed = true;
    } else if (const char* name = XKeysymToString(sym)) {
        key.Text = name;
    }
    return key;
}
