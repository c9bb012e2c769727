#include "gui/wayland/toplevel.h"

#include <algorithm>
#include <cstdint>

const xdg_surface_listener TWaylandToplevel::kSurface = {
    [](void* data, xdg_surface* surface, std::uint32_t serial) {
        // Acked first, so that the commit that shows the new configuration follows the ack.
        xdg_surface_ack_configure(surface, serial);
        auto* self = static_cast<TWaylandToplevel*>(data);
        if (self->OnConfigure)
            self->OnConfigure(self->pending_);
    },
};

const xdg_toplevel_listener TWaylandToplevel::kToplevel = {
    [](void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array* states) {
        auto* self = static_cast<TWaylandToplevel*>(data);
        self->pending_ = {std::max(width, 0), std::max(height, 0)};
        const auto* begin = static_cast<const std::uint32_t*>(states->data);
        const auto* end = begin + states->size / sizeof(std::uint32_t);
        for (const auto* s = begin; s != end; ++s) {
            if (*s == XDG_TOPLEVEL_STATE_ACTIVATED)
                self->pending_.Activated = true;
            if (*s == XDG_TOPLEVEL_STATE_MAXIMIZED)
                self->pending_.Maximised = true;
        }
    },
    [](void* data, xdg_toplevel*) {
        auto* self = static_cast<TWaylandToplevel*>(data);
        if (self->OnClose)
            self->OnClose();
    },
    [](void*, xdg_toplevel*, std::int32_t, std::int32_t) {},
    [](void*, xdg_toplevel*, wl_array*) {},
};

const zxdg_toplevel_decoration_v1_listener TWaylandToplevel::kDecoration = {
    [](void* data, zxdg_toplevel_decoration_v1*, std::uint32_t mode) {
        static_cast<TWaylandToplevel*>(data)->decoration_ =
            mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE ? TWaylandDecoration::Server
                                                                 : TWaylandDecoration::Client;
    },
};

TWaylandToplevel::TWaylandToplevel(const TWaylandGlobals& globals, wl_surface* surface,
                                   const std::string& title, const char* appId)
    : xdgSurface_(xdg_wm_base_get_xdg_surface(globals.WmBase, surface)),
      toplevel_(xdg_surface_get_toplevel(xdgSurface_)) {
    xdg_surface_add_listener(xdgSurface_, &kSurface, this);
    xdg_toplevel_add_listener(toplevel_, &kToplevel, this);
    xdg_toplevel_set_title(toplevel_, title.c_str());
    xdg_toplevel_set_app_id(toplevel_, appId);
    if (globals.Decorations) {
        serverDecoration_ =
            zxdg_decoration_manager_v1_get_toplevel_decoration(globals.Decorations, toplevel_);
        zxdg_toplevel_decoration_v1_add_listener(serverDecoration_, &kDecoration, this);
        zxdg_toplevel_decoration_v1_set_mode(serverDecoration_,
                                             ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
        decoration_ = TWaylandDecoration::Server;
    }
}

TWaylandToplevel::~TWaylandToplevel() {
    if (serverDecoration_)
        zxdg_toplevel_decoration_v1_destroy(serverDecoration_);
    xdg_toplevel_destroy(toplevel_);
    xdg_surface_destroy(xdgSurface_);
}

void TWaylandToplevel::Move(wl_seat* seat, std::uint32_t serial) {
    xdg_toplevel_move(toplevel_, seat, serial);
}

void TWaylandToplevel::ShowWindowMenu(wl_seat* seat, std::uint32_t serial, int x, int y) {
    xdg_toplevel_show_window_menu(toplevel_, seat, serial, x, y);
}

void TWaylandToplevel::SetMaximised(bool maximised) {
    if (maximised)
        xdg_toplevel_set_maximized(toplevel_);
    else
        xdg_toplevel_unset_maximized(toplevel_);
}

void TWaylandToplevel::SetMinimumSize(int width, int height) {
    xdg_toplevel_set_min_size(toplevel_, width, height);
}

void TWaylandToplevel::Minimise() {
    xdg_toplevel_set_minimized(toplevel_);
}
