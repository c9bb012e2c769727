#pragma once
#include <wayland-client.h>
#include <wayland-cursor.h>

#include <cstdint>

// The theme's arrow pointer over the window ($XCURSOR_THEME, $XCURSOR_SIZE, else the default
// theme at 24 pixels), at the window's scale.
class TWaylandCursor {
  public:
    TWaylandCursor(wl_shm* shm, wl_compositor* compositor) : shm_(shm), compositor_(compositor) {}
    ~TWaylandCursor();
    TWaylandCursor(const TWaylandCursor&) = delete;
    TWaylandCursor& operator=(const TWaylandCursor&) = delete;

    // Shows the arrow on `pointer`, which entered the window with `serial`.
    void Show(wl_pointer* pointer, std::uint32_t serial, int scale);

  private:
    wl_shm* shm_;
    wl_compositor* compositor_;
    wl_cursor_theme* theme_ = nullptr;
    int themeScale_ = 0;
    wl_surface* surface_ = nullptr;
};
