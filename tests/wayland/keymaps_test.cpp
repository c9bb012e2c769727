// The keymaps the compositor sends are compiled once each, found again by their text.
#include "gui/wayland/keymaps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A keymap of one key, as a key injector sends it, typing `symbol`.
std::string OneKey(const std::string& symbol) {
    return "xkb_keymap {\n"
           "xkb_keycodes \"k\" { minimum = 8; maximum = 9; <K1> = 9; };\n"
           "xkb_types \"t\" { type \"ONE_LEVEL\" { modifiers = none; "
           "level_name[Level1] = \"Any\"; }; };\n"
           "xkb_compatibility \"c\" { };\n"
           "xkb_symbols \"s\" { key <K1> { [ " +
           symbol + " ] }; };\n};\n";
}

struct TUnref {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
using TKeymap = std::unique_ptr<xkb_keymap, TUnref>;

// What the keymap's one key types.
xkb_keysym_t SymbolOf(xkb_keymap* keymap) {
    const xkb_keysym_t* symbols = nullptr;
    return xkb_keymap_key_get_syms_by_level(keymap, 9, 0, 0, &symbols) == 1 ? symbols[0]
                                                                            : XKB_KEY_NoSymbol;
}

TEST(WaylandKeymaps, CompilesEachTextOnceAndKeepsTheRecentOnes) {
    TWaylandKeymaps keymaps;
    const TKeymap down(keymaps.Get(OneKey("Down")));
    ASSERT_TRUE(down);
    EXPECT_EQ(SymbolOf(down.get()), XKB_KEY_Down);
    const TKeymap up(keymaps.Get(OneKey("Up")));
    ASSERT_TRUE(up);
    EXPECT_NE(up.get(), down.get());
    // The same text, in another buffer, as each keymap event brings it.
    EXPECT_EQ(TKeymap(keymaps.Get(std::string(OneKey("Down")))).get(), down.get());
    EXPECT_EQ(TKeymap(keymaps.Get(OneKey("Up"))).get(), up.get());
    EXPECT_FALSE(keymaps.Get("xkb_keymap {"));
}

// Keymaps in use stay valid when the cache lets go of them.
TEST(WaylandKeymaps, AKeymapOutlivesItsPlaceInTheCache) {
    TWaylandKeymaps keymaps;
    const TKeymap first(keymaps.Get(OneKey("a")));
    for (const char* s : {"b", "c", "d", "e", "f", "g", "h", "i", "j"})
        xkb_keymap_unref(keymaps.Get(OneKey(s)));
    EXPECT_EQ(SymbolOf(first.get()), XKB_KEY_a);
    const TKeymap again(keymaps.Get(OneKey("a")));
    EXPECT_EQ(SymbolOf(again.get()), XKB_KEY_a);
}

} // namespace
