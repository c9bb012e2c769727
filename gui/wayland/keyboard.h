#pragma once
#include "gui/keys.h"
#include "gui/wayland/keymaps.h"
#include "gui/wayland/keyrepeat.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>

class TEventLoop;
class TWaylandWindow;

// The seat's keyboard: the compositor's keymap (a new one may come at any time) and
// modifiers through xkbcommon, each press that means something to the program delivered to
// the window, each release offered to a reader alone, and the held key repeated at the
// compositor's rate.
class TWaylandKeyboard {
  public:
    TWaylandKeyboard(wl_keyboard* keyboard, TWaylandKeymaps& keymaps, TWaylandWindow& window,
                     TEventLoop& loop);
    ~TWaylandKeyboard();
    TWaylandKeyboard(const TWaylandKeyboard&) = delete;
    TWaylandKeyboard& operator=(const TWaylandKeyboard&) = delete;

  private:
    static const wl_keyboard_listener kListener;
    void Keymap(std::uint32_t format, int fd, std::uint32_t size);
    void Key(std::uint32_t serial, std::uint32_t key, std::uint32_t state);
    // Delivers the key as the keymap and the modifiers make it now; false if it means nothing.
    bool Deliver(xkb_keycode_t code, std::uint32_t serial);
    // The press or release as a reader hears it.
    TKeyPress Offered(xkb_keycode_t code, bool released) const;

    wl_keyboard* keyboard_;
    TWaylandWindow& window_;
    TWaylandKeymaps& keymaps_;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
    TWaylandKeyRepeat repeat_;
    int rate_ = 25, delay_ = 600; // until the compositor says
    xkb_keycode_t repeating_ = 0;
    std::uint32_t serial_ = 0; // of the repeating key's press
};
