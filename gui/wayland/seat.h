#pragma once
#include "gui/wayland/clipboard.h"
#include "gui/wayland/connection.h"
#include "gui/wayland/keyboard.h"
#include "gui/wayland/pointer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class TEventLoop;
class TWaylandWindow;

// The seat's input devices, which may come and go at any time (a key injector brings a
// keyboard of its own for each call), what outlives them (the cursor's themes, the
// keymaps), and the clipboard.
class TWaylandSeat {
  public:
    TWaylandSeat(TWaylandConnection& connection, TWaylandWindow& window, TEventLoop& loop);
    ~TWaylandSeat();
    TWaylandSeat(const TWaylandSeat&) = delete;
    TWaylandSeat& operator=(const TWaylandSeat&) = delete;

    // Offers the Windows-1252 text as the clipboard; nothing without a data device manager.
    void Offer(const std::string& text, std::uint32_t serial);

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
    std::unique_ptr<TWaylandClipboard> clipboard_;
};
