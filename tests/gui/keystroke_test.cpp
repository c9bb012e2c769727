// Which key presses the program hears, and as what, from the key symbols that X and
// xkbcommon share.
#include "gui/hosts/keystroke.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyStroke, KeysAndTheirKeypadTwinsWithCtrlOrWithout) {
    const struct {
        std::uint32_t sym;
        unsigned modifiers;
        std::optional<TKeyStroke> stroke;
    } cases[] = {
        {0xff51, 0, TKeyStroke{TKey::Left, TShift::Plain}},         // Left
        {0xff96, 0, TKeyStroke{TKey::Left, TShift::Plain}},         // KP_Left
        {0xff8d, 0, TKeyStroke{TKey::Return, TShift::Plain}},       // KP_Enter
        {0xffb5, 0, TKeyStroke{TKey::Five, TShift::Plain}},         // KP_5
        {0x0020, 0, TKeyStroke{TKey::Space, TShift::Plain}},        // space
        {0x0063, kModCtrl, TKeyStroke{TKey::C, TShift::Ctrl}},      // c
        {0x0043, kModCtrl, TKeyStroke{TKey::C, TShift::Ctrl}},      // C, Caps Lock on
        {0xff9e, kModCtrl, TKeyStroke{TKey::Insert, TShift::Ctrl}}, // KP_Insert
        {0x0071, kModCtrl, TKeyStroke{TKey::Q, TShift::Ctrl}},      // q
        {0x002b, kModCtrl, TKeyStroke{TKey::Plus, TShift::Ctrl}},   // plus, with Shift
        {0xffab, kModCtrl, TKeyStroke{TKey::Plus, TShift::Ctrl}},   // KP_Add
        {0xffb0, kModCtrl, TKeyStroke{TKey::Zero, TShift::Ctrl}},   // KP_0
        {0xff51, kModAlt, std::nullopt},                            // Alt: the desktop's
        {0x0071, kModCtrl | kModLogo, std::nullopt},                // the logo key: the desktop's
        {0x0061, 0, std::nullopt},                                  // a: no use for it
        {0x0024, 0, std::nullopt},                                  // dollar, Shift+4
        {0xff09, 0, std::nullopt},                                  // Tab
    };
    for (const auto& c : cases)
        EXPECT_TRUE(KeyStrokeOf(c.sym, c.modifiers) == c.stroke)
            << std::hex << c.sym << " with modifiers " << c.modifiers;
}

} // namespace
