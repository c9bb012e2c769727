#include "gui/hosts/keystroke.h"

#include "model/utf8.h"

namespace {

// Key symbols by number, as X's keysymdef.h and xkbcommon's keysyms define them. The
// keypad's keys count as their twins; a letter counts in either case, so that Caps Lock
// leaves Ctrl+C a copy.
constexpr struct {
    std::uint32_t Sym;
    TKey Key;
} kKeys[] = {
    {0xff51, TKey::Left},   // Left
    {0xff96, TKey::Left},   // KP_Left
    {0xff53, TKey::Right},  // Right
    {0xff98, TKey::Right},  // KP_Right
    {0xff52, TKey::Up},     // Up
    {0xff97, TKey::Up},     // KP_Up
    {0xff54, TKey::Down},   // Down
    {0xff99, TKey::Down},   // KP_Down
    {0xff50, TKey::Home},   // Home
    {0xff95, TKey::Home},   // KP_Home
    {0xff57, TKey::End},    // End
    {0xff9c, TKey::End},    // KP_End
    {0xff1b, TKey::Escape}, // Escape
    {0x0020, TKey::Space},  // space
    {0xff80, TKey::Space},  // KP_Space
    {0xff0d, TKey::Return}, // Return
    {0xff8d, TKey::Return}, // KP_Enter
    {0x0034, TKey::Four},   // 4
    {0xffb4, TKey::Four},   // KP_4
    {0x0035, TKey::Five},   // 5
    {0xffb5, TKey::Five},   // KP_5
    {0x0063, TKey::C},      // c
    {0x0043, TKey::C},      // C
    {0xff63, TKey::Insert}, // Insert
    {0xff9e, TKey::Insert}, // KP_Insert
    {0x0071, TKey::Q},      // q
    {0x0051, TKey::Q},      // Q
    {0x0077, TKey::W},      // w
    {0x0057, TKey::W},      // W
    {0x002b, TKey::Plus},   // plus
    {0xffab, TKey::Plus},   // KP_Add
    {0x003d, TKey::Equals}, // equal
    {0x002d, TKey::Minus},  // minus
    {0xffad, TKey::Minus},  // KP_Subtract
    {0x0030, TKey::Zero},   // 0
    {0xffb0, TKey::Zero},   // KP_0
};

} // namespace

std::optional<TKeyStroke> KeyStrokeOf(std::uint32_t keysym, unsigned modifiers) {
    if (modifiers & (kModAlt | kModLogo))
        return std::nullopt;
    const TShift shift = modifiers & kModCtrl ? TShift::Ctrl : TShift::Plain;
    for (const auto& k : kKeys)
        if (k.Sym == keysym)
            return TKeyStroke{k.Key, shift};
    return std::nullopt;
}

char32_t TypedBy(std::uint32_t keysym) {
    if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF))
        return keysym;
    if (keysym >= 0x01000100 && keysym <= 0x0110FFFF)
        return keysym - 0x01000000;
    return 0;
}

TKeyPress KeyPressOf(std::uint32_t keysym, unsigned keycode, unsigned modifiers, unsigned time,
                     const char* name) {
    TKeyPress key{keysym, keycode, modifiers, time, {}, false};
    if (const char32_t typed = TypedBy(keysym)) {
        AppendUtf8(key.Text, typed);
        key.Typed = true;
    } else if (name) {
        key.Text = name;
    }
    return key;
}
