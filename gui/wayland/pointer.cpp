#include "gui/wayland/pointer.h"

#include "gui/wayland/window.h"

#include <cstdint>
#include <linux/input-event-codes.h>

namespace {

TWaylandPointer* Self(void* data) {
    return static_cast<TWaylandPointer*>(data);
}

TMouseButton ButtonOf(std::uint32_t code) {
    return code == BTN_LEFT    ? TMouseButton::Left
           : code == BTN_RIGHT ? TMouseButton::Right
                               : TMouseButton::Other;
}

} // namespace

// Positions come before a button (in the same frame or not), so a pending one is delivered
// first.
const wl_pointer_listener TWaylandPointer::kListener = {
    [](void* data, wl_pointer* p, std::uint32_t serial, wl_surface*, wl_fixed_t x, wl_fixed_t y) {
        TWaylandPointer* self = Self(data);
        self->cursor_.Enter(p, serial);
        self->x_ = wl_fixed_to_double(x);
        self->y_ = wl_fixed_to_double(y);
        self->moved_ = true;
    },
    [](void* data, wl_pointer*, std::uint32_t, wl_surface*) {
        TWaylandPointer* self = Self(data);
        self->FlushMotion();
        self->cursor_.Leave();
        self->window_.PointerLeave();
    },
    [](void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
        TWaylandPointer* self = Self(data);
        self->x_ = wl_fixed_to_double(x);
        self->y_ = wl_fixed_to_double(y);
        self->moved_ = true;
    },
    [](void* data, wl_pointer*, std::uint32_t serial, std::uint32_t ms, std::uint32_t button,
       std::uint32_t state) {
        TWaylandPointer* self = Self(data);
        self->FlushMotion();
        self->window_.PointerButton(
            serial, ButtonOf(button),
            state == WL_POINTER_BUTTON_STATE_PRESSED ? TWaylandPress::Down : TWaylandPress::Up, ms);
    },
    [](void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {},
    [](void* data, wl_pointer*) { Self(data)->FlushMotion(); },
    [](void*, wl_pointer*, std::uint32_t) {},
    [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
    [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
    [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
};

TWaylandPointer::TWaylandPointer(wl_pointer* pointer, TWaylandWindow& window,
                                 TWaylandCursor& cursor)
    : pointer_(pointer), window_(window), cursor_(cursor) {
    wl_pointer_add_listener(pointer_, &kListener, this);
}

TWaylandPointer::~TWaylandPointer() {
    cursor_.Leave();
    if (wl_pointer_get_version(pointer_) >= WL_POINTER_RELEASE_SINCE_VERSION)
        wl_pointer_release(pointer_);
    else
        wl_pointer_destroy(pointer_);
}

void TWaylandPointer::FlushMotion() {
    if (!moved_)
        return;
    moved_ = false;
    window_.PointerMotion(x_, y_);
}
