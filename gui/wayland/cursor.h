#pragma once
#include <wayland-client.h>
#include <wayland-cursor.h>

#include <cstdint>
#include <map>

class TEventLoop;
class TWaylandConnection;
class TWaylandWindow;

// The theme's arrow pointer over the window ($XCURSOR_THEME, $XCURSOR_SIZE, else the default
// theme at 24 pixels), at the window's scale. Loading a theme reads every cursor in it
// (some 270 files, 25 ms or more) while the compositor's events queue, and a compositor
// drops a client that falls behind a fast input source: so a theme is never loaded in an
// input handler, only on a timer of its own once the window shows and no input waits to be
// read, once for each scale, and kept: armed at the start, when the pointer enters and when
// the scale changes, while no theme for the scale is loaded. Until then the pointer shows
// what the compositor shows.
class TWaylandCursor {
  public:
    TWaylandCursor(const TWaylandConnection& connection, const TWaylandWindow& window,
                   TEventLoop& loop);
    ~TWaylandCursor();
    TWaylandCursor(const TWaylandCursor&) = delete;
    TWaylandCursor& operator=(const TWaylandCursor&) = delete;

    // The pointer entered the window with `serial`: the arrow shows on it now if its theme
    // is loaded, else once it is.
    void Enter(wl_pointer* pointer, std::uint32_t serial);
    // The pointer left the window, or went away.
    void Leave();
    // The window's scale may have changed: the arrow follows it.
    void Rescale();

  private:
    void LoadWhenQuiet();
    void Later();
    void Show();

    const TWaylandConnection& connection_;
    const TWaylandWindow& window_;
    TEventLoop& loop_;
    int timer_;
    bool armed_ = false;
    std::map<int, wl_cursor_theme*> themes_; // by scale; null where none loads
    wl_surface* surface_ = nullptr;
    wl_pointer* pointer_ = nullptr; // while over the window
    std::uint32_t serial_ = 0;      // of its enter
};
