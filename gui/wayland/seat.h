#pragma once
#include "gui/wayland/connection.h"
#include "gui/wayland/datadevice.h"
#include "gui/wayland/keyboard.h"
#include "gui/wayland/pointer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TEventLoop;
class TWaylandWindow;

// The seat's input devices, which may come and go at any time (a key injector brings a
// keyboard of its own for each call), what outlives them (the cursor's themes, the
// keymaps), and its data device: the clipboard and drops.
class TWaylandSeat {
  public:
    TWaylandSeat(TWaylandConnection& connection, TWaylandWindow& window, TEventLoop& loop);
    ~TWaylandSeat();
    TWaylandSeat(const TWaylandSeat&) = delete;
    TWaylandSeat& operator=(const TWaylandSeat&) = delete;

    // Offers the Windows-1252 text as the clipboard; nothing without a data device manager.
    void Offer(const std::string& text, std::uint32_t serial);
    // Reads the clipboard in the first of `types` it offers; nothing without one.
    void Paste(const std::vector<std::string>& types);

  private:
    void Capabilities(std::uint32_t capabilities);

    TWaylandConnection& connection_;
    const TWaylandGlobals& globals_;
    TWaylandWindow& window_;
    TEventLoop& loop_;
    std::optional<TWaylandCursor> cursor_; // from the first pointer on

    std::unique_ptr<TWaylandPointer> pointer_;
    TWaylandKeymaps keymaps_;
    std::unique_ptr<TWaylandKeyboard> keyboard_;
    std::unique_ptr<TWaylandDataDevice> data_;
};
