#include "tests/support/wayland/virtualpointer.h"

#include "tests/support/wayland/wlr-virtual-pointer-protocol.h"

#include <wayland-client.h>

#include <cstring>
#include <thread>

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
    SendMove(x, y);
    wl_display_roundtrip(display_);
}

// The move and the frame that ends it, sent without waiting.
void TVirtualPointer::SendMove(int x, int y) {
    zwlr_virtual_pointer_v1_motion_absolute(
        pointer_, ms_ += 10, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
        static_cast<std::uint32_t>(width_), static_cast<std::uint32_t>(height_));
    zwlr_virtual_pointer_v1_frame(pointer_);
}

// Each move is sent on its own, as a device's events come, so that the compositor handles
// and forwards them one by one; a round trip every 200 keeps what is in flight far below
// what the socket holds.
void TVirtualPointer::Stream(const std::vector<std::pair<int, int>>& path, int perSecond) {
    constexpr std::size_t kBatch = 200;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < path.size(); ++i) {
        std::this_thread::sleep_until(
            start + std::chrono::microseconds(i * 1'000'000 / std::size_t(perSecond)));
        SendMove(path[i].first, path[i].second);
        if ((i + 1) % kBatch == 0)
            wl_display_roundtrip(display_);
        else
            wl_display_flush(display_);
    }
    wl_display_roundtrip(display_);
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
