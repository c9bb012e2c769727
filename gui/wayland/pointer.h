#pragma once
#include "gui/wayland/cursor.h"

#include <wayland-client.h>

class TWindow;

// The seat's pointer: its position, delivered once per pointer frame, and its buttons,
// routed to the window; the arrow cursor over the window.
class TPointer {
  public:
    TPointer(wl_pointer* pointer, TWindow& window, wl_shm* shm, wl_compositor* compositor);
    ~TPointer();
    TPointer(const TPointer&) = delete;
    TPointer& operator=(const TPointer&) = delete;

  private:
    static const wl_pointer_listener kListener;
    void FlushMotion();

    wl_pointer* pointer_;
    TWindow& window_;
    TCursor cursor_;
    bool moved_ = false; // a position not yet delivered
    double x_ = 0, y_ = 0;
};
