#pragma once
#include "gui/wayland/connection.h"

#include <cstdint>
#include <functional>
#include <string>

// What the compositor asks of the window in one configure sequence.
struct TWaylandConfigure {
    int Width = 0, Height = 0; // logical pixels; 0: the window chooses
    bool Activated = false;
    bool Maximised = false;
};

// Where the window's frame is drawn: by the compositor, or by the window itself.
enum class TWaylandDecoration { Server, Client };

// The surface's xdg-shell toplevel role: title, app id, server-side decorations where
// the compositor offers them, the configure sequences (each acked just before OnConfigure
// hears of it) and the close request.
class TWaylandToplevel {
  public:
    TWaylandToplevel(const TWaylandGlobals& globals, wl_surface* surface, const std::string& title,
                     const char* appId);
    ~TWaylandToplevel();
    TWaylandToplevel(const TWaylandToplevel&) = delete;
    TWaylandToplevel& operator=(const TWaylandToplevel&) = delete;

    // Whether the window draws its own title bar; the compositor may change its mind in
    // any configure sequence.
    TWaylandDecoration Decoration() const { return decoration_; }

    std::function<void(const TWaylandConfigure&)> OnConfigure;
    std::function<void()> OnClose;

    void Move(wl_seat* seat, std::uint32_t serial);
    void ShowWindowMenu(wl_seat* seat, std::uint32_t serial, int x, int y);
    void SetMaximised(bool maximised);
    void Minimise();
    // The least size the compositor may give the window, in logical pixels, from the next
    // commit on.
    void SetMinimumSize(int width, int height);

  private:
    static const xdg_surface_listener kSurface;
    static const xdg_toplevel_listener kToplevel;
    static const zxdg_toplevel_decoration_v1_listener kDecoration;

    xdg_surface* xdgSurface_;
    xdg_toplevel* toplevel_;
    zxdg_toplevel_decoration_v1* serverDecoration_ = nullptr;
    TWaylandDecoration decoration_ = TWaylandDecoration::Client;
    TWaylandConfigure pending_;
};
