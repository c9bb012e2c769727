#include "gui/wayland/cursor.h"

#include "gui/eventloop.h"
#include "gui/wayland/connection.h"
#include "gui/wayland/window.h"

#include <cstdlib>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// How long after it is wanted a theme is loaded, or tried again while input waits.
constexpr long kRetryMs = 50;

int CursorSize() {
    const char* size = std::getenv("XCURSOR_SIZE");
    const int n = size ? std::atoi(size) : 0;
    return n > 0 && n <= 256 ? n : 24;
}

bool InputWaits(wl_display* display) {
    pollfd p{wl_display_get_fd(display), POLLIN, 0};
    return poll(&p, 1, 0) != 0;
}

} // namespace

TWaylandCursor::TWaylandCursor(const TWaylandConnection& connection, const TWaylandWindow& window,
                               TEventLoop& loop)
    : connection_(connection), window_(window), loop_(loop),
      timer_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (timer_ < 0)
        return;
    loop_.Watch(timer_, [this] {
        std::uint64_t expired = 0;
        if (read(timer_, &expired, sizeof expired) == sizeof expired && expired > 0)
            LoadWhenQuiet();
    });
    Later();
}

TWaylandCursor::~TWaylandCursor() {
    if (timer_ >= 0) {
        loop_.Unwatch(timer_);
        close(timer_);
    }
    if (surface_)
        wl_surface_destroy(surface_);
    for (const auto& [scale, theme] : themes_)
        if (theme)
            wl_cursor_theme_destroy(theme);
}

void TWaylandCursor::Enter(wl_pointer* pointer, std::uint32_t serial) {
    pointer_ = pointer;
    serial_ = serial;
    Rescale();
}

void TWaylandCursor::Leave() {
    pointer_ = nullptr;
}

void TWaylandCursor::Rescale() {
    if (themes_.contains(window_.Scale()))
        Show();
    else
        Later();
}

void TWaylandCursor::Later() {
    if (timer_ < 0 || armed_)
        return;
    armed_ = true;
    const itimerspec once{{}, {0, kRetryMs * 1000000}};
    timerfd_settime(timer_, 0, &once, nullptr);
}

void TWaylandCursor::LoadWhenQuiet() {
    armed_ = false;
    const int scale = window_.Scale();
    if (themes_.contains(scale))
        return;
    // Before the window shows, the pointer's first entry asks again.
    if (!window_.Shown())
        return;
    if (InputWaits(connection_.Display())) {
        Later();
        return;
    }
    themes_[scale] = wl_cursor_theme_load(std::getenv("XCURSOR_THEME"), CursorSize() * scale,
                                          connection_.Globals().Shm);
    Show();
}

void TWaylandCursor::Show() {
    const int scale = window_.Scale();
    const auto theme = themes_.find(scale);
    if (!pointer_ || theme == themes_.end() || !theme->second)
        return;
    wl_cursor* cursor = wl_cursor_theme_get_cursor(theme->second, "left_ptr");
    if (!cursor)
        cursor = wl_cursor_theme_get_cursor(theme->second, "default");
    if (!cursor || cursor->image_count == 0)
        return;
    wl_cursor_image* image = cursor->images[0];
    wl_buffer* buffer = wl_cursor_image_get_buffer(image);
    if (!buffer)
        return;
    if (!surface_)
        surface_ = wl_compositor_create_surface(connection_.Globals().Compositor);
    wl_surface_set_buffer_scale(surface_, scale);
    wl_surface_attach(surface_, buffer, 0, 0);
    wl_surface_damage(surface_, 0, 0, static_cast<std::int32_t>(image->width),
                      static_cast<std::int32_t>(image->height));
    wl_surface_commit(surface_);
    wl_pointer_set_cursor(pointer_, serial_, surface_,
                          static_cast<std::int32_t>(image->hotspot_x) / scale,
                          static_cast<std::int32_t>(image->hotspot_y) / scale);
}
