#include "tests/support/wayland/virtualpointer.h"

#include "tests/support/wayland/wlr-virtual-pointer-protocol.h"

#include <wayland-client.h>

#include <cstring>

namespace {

const wl_registry_listener kRegistry = {
    [](void* data, wl_registry* registry, std::uint32_t name, const char* interface,
       std::uint32_t) {
        if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
            *static_cast<zwlr_virtual_pointer_manager_v1**>(data) =
                static_cast<zwlr_virtual_pointer_manager_v1*>(wl_registry_bind(
                    registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    },
    [](void*, wl_registry*, std::uint32_t) {},
};

} // namespace

TVirtualPointer::TVirtualPointer(const std::string& socket, int width, int height)
    : width_(width), height_(height) {
    display_ = wl_display_connect(socket.c_str());
    if (!display_)
        return;
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &kRegistry, &manager_);
    wl_display_roundtrip(display_);
    if (!manager_)
        return;
    pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager_, nullptr);
    wl_display_roundtrip(display_);
}

TVirtualPointer::~TVirtualPointer() {
    if (pointer_)
        zwlr_virtual_pointer_v1_destroy(pointer_);
    if (manager_)
        zwlr_virtual_pointer_manager_v1_destroy(manager_);
    if (registry_)
        wl_registry_destroy(registry_);
    if (display_) {
        wl_display_roundtrip(display_);
        wl_display_disconnect(display_);
    }
}

void TVirtualPointer::MoveTo(int x, int y) {
    zwlr_virtual_pointer_v1_motion_absolute(
        pointer_, ms_ += 10, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
        static_cast<std::uint32_t>(width_), static_cast<std::uint32_t>(height_));
    Frame();
}

void TVirtualPointer::Press(std::uint32_t button) {
    zwlr_virtual_pointer_v1_button(pointer_, ms_ += 10, button, WL_POINTER_BUTTON_STATE_PRESSED);
    Frame();
}

void TVirtualPointer::Release(std::uint32_t button) {
    zwlr_virtual_pointer_v1_button(pointer_, ms_ += 10, button, WL_POINTER_BUTTON_STATE_RELEASED);
    Frame();
}

void TVirtualPointer::Frame() {
    zwlr_virtual_pointer_v1_frame(pointer_);
    wl_display_roundtrip(display_);
}
