#pragma once
#include "gui/wayland/cursor.h"

#include <wayland-client.h>

class TWaylandWindow;

// The seat's pointer: its position, handed to the window once per pointer frame, and its buttons,
// routed to the window; the arrow cursor shown as it enters.
class TWaylandPointer {
  public:
    TWaylandPointer(wl_pointer* pointer, TWaylandWindow& window, TWaylandCursor& cursor);
    ~TWaylandPointer();
    TWaylandPointer(const TWaylandPointer&) = delete;
    TWaylandPointer& operator=(const TWaylandPointer&) = delete;

  private:
    static const wl_pointer_listener kListener;
    void FlushMotion();

    wl_pointer* pointer_;
    TWaylandWindow& window_;
    TWaylandCursor& cursor_;
    bool moved_ = false; // a position not yet delivered
    double x_ = 0, y_ = 0;
};
