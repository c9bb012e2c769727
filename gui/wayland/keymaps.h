#pragma once
#include <xkbcommon/xkbcommon.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The keymaps that the compositor has sent, compiled once each. A compositor sends a
// keymap whenever the seat's keyboard changes, and a key injector brings a keyboard of its
// own: with several at once, a keymap comes before nearly every key, most of them seen
// before. Compiling one takes a millisecond or more, while events queue; finding it by its
// text takes microseconds. The seat keeps it, so that it outlives the keyboards.
class TWaylandKeymaps {
  public:
    TWaylandKeymaps();
    ~TWaylandKeymaps();
    TWaylandKeymaps(const TWaylandKeymaps&) = delete;
    TWaylandKeymaps& operator=(const TWaylandKeymaps&) = delete;

    // The keymap of this text (xkb's text format), compiled the first time it comes; a new
    // reference for the caller to unref, or null if it does not compile.
    xkb_keymap* Get(std::string_view text);

  private:
    // The most recently used first; at most this many are kept.
    static constexpr std::size_t kKept = 8;
    xkb_context* context_;
    std::vector<std::pair<std::string, xkb_keymap*>> kept_;
};
