#pragma once
#include <wayland-client.h>

#include <chrono>

// A display connected as wl_display_connect connects it ($WAYLAND_SOCKET, else the socket
// $WAYLAND_DISPLAY names, a full path or one in $XDG_RUNTIME_DIR, else wayland-0), except
// that a compositor whose socket takes no more connections, as it accepts none, is waited
// for only until `deadline`. Null when none was made; Silent says whether the deadline
// passed.
struct TWaylandSocket {
    wl_display* Display = nullptr;
    bool Silent = false;
};
TWaylandSocket ConnectBefore(std::chrono::steady_clock::time_point deadline);
