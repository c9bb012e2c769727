#include "gui/wayland/cursor.h"

#include <cstdlib>

namespace {

int CursorSize() {
    const char* size = std::getenv("XCURSOR_SIZE");
    const int n = size ? std::atoi(size) : 0;
    return n > 0 && n <= 256 ? n : 24;
}

} // namespace

TWaylandCursor::~TWaylandCursor() {
    if (surface_)
        wl_surface_destroy(surface_);
    if (theme_)
        wl_cursor_theme_destroy(theme_);
}

void TWaylandCursor::Show(wl_pointer* pointer, std::uint32_t serial, int scale) {
    if (!theme_ || themeScale_ != scale) {
        if (theme_)
            wl_cursor_theme_destroy(theme_);
        theme_ = wl_cursor_theme_load(std::getenv("XCURSOR_THEME"), CursorSize() * scale, shm_);
        themeScale_ = scale;
    }
    wl_cursor* cursor = theme_ ? wl_cursor_theme_get_cursor(theme_, "left_ptr") : nullptr;
    if (!cursor && theme_)
        cursor = wl_cursor_theme_get_cursor(theme_, "default");
    if (!cursor || cursor->image_count == 0)
        return;
    wl_cursor_image* image = cursor->images[0];
    wl_buffer* buffer = wl_cursor_image_get_buffer(image);
    if (!buffer)
        return;
    if (!surface_)
        surface_ = wl_compositor_create_surface(compositor_);
    wl_surface_set_buffer_scale(surface_, scale);
    wl_surface_attach(surface_, buffer, 0, 0);
    wl_surface_damage(surface_, 0, 0, static_cast<std::int32_t>(image->width),
                      static_cast<std::int32_t>(image->height));
    wl_surface_commit(surface_);
    wl_pointer_set_cursor(pointer, serial, surface_,
                          static_cast<std::int32_t>(image->hotspot_x) / scale,
                          static_cast<std::int32_t>(image->hotspot_y) / scale);
}
