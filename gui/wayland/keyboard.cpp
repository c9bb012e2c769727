#include "gui/wayland/keyboard.h"

#include "gui/hosts/keystroke.h"
#include "gui/wayland/window.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

TWaylandKeyboard* Self(void* data) {
    return static_cast<TWaylandKeyboard*>(data);
}

// Evdev key codes are 8 less than X key codes, which xkbcommon uses.
constexpr xkb_keycode_t kEvdevOffset = 8;

unsigned Held(xkb_state* state) {
    const auto active = [state](const char* name) {
        return xkb_state_mod_name_is_active(state, name, XKB_STATE_MODS_EFFECTIVE) > 0;
    };
    return (active(XKB_MOD_NAME_CTRL) ? kModCtrl : 0u) | (active(XKB_MOD_NAME_ALT) ? kModAlt : 0u) |
           (active(XKB_MOD_NAME_LOGO) ? kModLogo : 0u);
}

} // namespace

const wl_keyboard_listener TWaylandKeyboard::kListener = {
    [](void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
        Self(data)->Keymap(format, fd, size);
    },
    [](void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {},
    [](void* data, wl_keyboard*, std::uint32_t, wl_surface*) {
        Self(data)->repeat_.Stop();
        Self(data)->repeating_ = 0;
    },
    [](void* data, wl_keyboard*, std::uint32_t serial, std::uint32_t, std::uint32_t key,
       std::uint32_t state) { Self(data)->Key(serial, key, state); },
    [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
       std::uint32_t locked, std::uint32_t group) {
        if (xkb_state* s = Self(data)->state_)
            xkb_state_update_mask(s, depressed, latched, locked, 0, 0, group);
    },
    [](void* data, wl_keyboard*, std::int32_t rate, std::int32_t delay) {
        Self(data)->rate_ = rate;
        Self(data)->delay_ = delay;
    },
};

TWaylandKeyboard::TWaylandKeyboard(wl_keyboard* keyboard, TWaylandKeymaps& keymaps,
                                   TWaylandWindow& window, TEventLoop& loop)
    : keyboard_(keyboard), window_(window), keymaps_(keymaps), repeat_(loop, [this] {
          if (repeating_ && !Deliver(repeating_, serial_))
              repeat_.Stop();
      }) {
    wl_keyboard_add_listener(keyboard_, &kListener, this);
}

TWaylandKeyboard::~TWaylandKeyboard() {
    if (state_)
        xkb_state_unref(state_);
    if (keymap_)
        xkb_keymap_unref(keymap_);
    if (wl_keyboard_get_version(keyboard_) >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
        wl_keyboard_release(keyboard_);
    else
        wl_keyboard_destroy(keyboard_);
}

// The keymap is mapped private: the compositor may share one read-only file with every
// client.
void TWaylandKeyboard::Keymap(std::uint32_t format, int fd, std::uint32_t size) {
    void* text = MAP_FAILED;
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0)
        text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (text == MAP_FAILED)
        return;
    xkb_keymap* keymap = keymaps_.Get({static_cast<const char*>(text), size - 1});
    munmap(text, size);
    if (!keymap)
        return;
    if (state_)
        xkb_state_unref(state_);
    if (keymap_)
        xkb_keymap_unref(keymap_);
    keymap_ = keymap;
    state_ = xkb_state_new(keymap_);
    repeat_.Stop();
    repeating_ = 0;
}

void TWaylandKeyboard::Key(std::uint32_t serial, std::uint32_t key, std::uint32_t state) {
    const xkb_keycode_t code = key + kEvdevOffset;
    if (state != WL_KEYBOARD_KEY_STATE_PRESSED) {
        if (code == repeating_) {
            repeat_.Stop();
            repeating_ = 0;
        }
        if (state_) // only a reader hears it
            window_.KeptByReader(Offered(code, true));
        return;
    }
    if (!state_ || !Deliver(code, serial))
        return;
    if (xkb_keymap_key_repeats(keymap_, code)) {
        repeating_ = code;
        serial_ = serial;
        repeat_.Start(rate_, delay_);
    }
}

// The key as a reader hears it, with the modifiers held now.
TKeyPress TWaylandKeyboard::Offered(xkb_keycode_t code, bool released) const {
    const xkb_keysym_t sym = xkb_state_key_get_one_sym(state_, code);
    char name[64];
    const bool named = xkb_keysym_get_name(sym, name, sizeof name) > 0;
    // The core modifiers come first in every keymap, in X's order: the mask is X's.
    const auto modifiers = xkb_state_serialize_mods(state_, XKB_STATE_MODS_EFFECTIVE);
    TKeyPress key = KeyPressOf(sym, code, modifiers, 0, named ? name : nullptr);
    key.Released = released;
    return key;
}

bool TWaylandKeyboard::Deliver(xkb_keycode_t code, std::uint32_t serial) {
    if (window_.KeptByReader(Offered(code, false)))
        return false;
    const xkb_keysym_t sym = xkb_state_key_get_one_sym(state_, code);
    const auto stroke = KeyStrokeOf(sym, Held(state_));
    if (!stroke)
        return false;
    window_.Key(*stroke, serial);
    return true;
}
