#pragma once
#include "gui/wayland/clipboard.h"
#include "gui/wayland/connection.h"
#include "gui/wayland/keyboard.h"
#include "gui/wayland/pointer.h"

#include <cstdint>
#include <memory>
#include <string>

class TEventLoop;
class TWindow;

// The seat's input devices, which may come and go at any time (a key injector brings a
// keyboard of its own for each call), and its clipboard.
class TSeat {
  public:
    TSeat(TConnection& connection, TWindow& window, TEventLoop& loop);
    ~TSeat();
    TSeat(const TSeat&) = delete;
    TSeat& operator=(const TSeat&) = delete;

    // Offers the Windows-1252 text as the clipboard; nothing without a data device manager.
    void Offer(const std::string& text, std::uint32_t serial);

  private:
    void Capabilities(std::uint32_t capabilities);

    TConnection& connection_;
    const TGlobals& globals_;
    TWindow& window_;
    TEventLoop& loop_;
    std::unique_ptr<TPointer> pointer_;
    std::unique_ptr<TKeyboard> keyboard_;
    std::unique_ptr<TClipboard> clipboard_;
};
