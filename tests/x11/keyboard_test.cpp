// Which key presses the program hears, and as what.
#include <gtest/gtest.h>

#include "gui/x11/keyboard.h"

#include <X11/keysym.h>

namespace {

TEST(KeyMap, KeysAndTheirKeypadTwinsWithCtrlOrWithout) {
    const struct {
        KeySym sym;
        unsigned state;
        std::optional<TKeyStroke> stroke;
    } cases[] = {
        {XK_Left, 0, TKeyStroke{TKey::Left, TShift::Plain}},
        {XK_KP_Left, Mod2Mask, TKeyStroke{TKey::Left, TShift::Plain}}, // Num Lock held
        {XK_KP_Enter, 0, TKeyStroke{TKey::Return, TShift::Plain}},
        {XK_KP_5, Mod2Mask, TKeyStroke{TKey::Five, TShift::Plain}},
        {XK_space, ShiftMask, TKeyStroke{TKey::Space, TShift::Plain}},
        {XK_c, ControlMask, TKeyStroke{TKey::C, TShift::Ctrl}},
        {XK_C, ControlMask | LockMask, TKeyStroke{TKey::C, TShift::Ctrl}}, // Caps Lock on
        {XK_KP_Insert, ControlMask, TKeyStroke{TKey::Insert, TShift::Ctrl}},
        {XK_q, ControlMask | ShiftMask, TKeyStroke{TKey::Q, TShift::Ctrl}},
        {XK_Left, Mod1Mask, std::nullopt},            // Alt: the desktop's
        {XK_q, ControlMask | Mod4Mask, std::nullopt}, // the logo key: the desktop's
        {XK_a, 0, std::nullopt},                      // no use for it
        {XK_dollar, ShiftMask, std::nullopt},         // Shift+4 on a US keyboard
        {XK_Tab, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(KeyStrokeOf(c.sym, c.state) == c.stroke)
            << XKeysymToString(c.sym) << " with modifiers " << c.state;
    }
}

} // namespace
