#include "gui/wayland/connection.h"

#include "gui/wayland/roundtrip.h"
#include "gui/wayland/socket.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

template <class T>
T* BindGlobal(wl_registry* registry, std::uint32_t name, const wl_interface& interface,
              std::uint32_t offered, std::uint32_t wanted) {
    return static_cast<T*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

// The compositor as the environment names it.
std::string CompositorName() {
    if (std::getenv("WAYLAND_SOCKET"))
        return "the Wayland compositor on WAYLAND_SOCKET";
    const char* name = std::getenv("WAYLAND_DISPLAY");
    return std::string("the Wayland compositor ") + (name && *name ? name : "wayland-0");
}

// Why no connection can be tried, found before libwayland tries and writes a line of its
// own: a socket named relative to a runtime folder that is missing. Empty if one can.
std::string CannotTry() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (std::getenv("WAYLAND_SOCKET") || (name && name[0] == '/') || (runtime && runtime[0] == '/'))
        return {};
    if (!name)
        return "cannot connect to a Wayland compositor: WAYLAND_DISPLAY is not set";
    return "cannot connect to " + CompositorName() +
           (runtime && *runtime ? ": XDG_RUNTIME_DIR is not a full path"
                                : ": XDG_RUNTIME_DIR is not set");
}

std::string ConnectFailure() {
    if (!std::getenv("WAYLAND_DISPLAY") && !std::getenv("WAYLAND_SOCKET"))
        return "cannot connect to a Wayland compositor: WAYLAND_DISPLAY is not set";
    return "cannot connect to " + CompositorName();
}

} // namespace

const wl_registry_listener TWaylandConnection::kRegistry = {
    [](void* data, wl_registry* registry, std::uint32_t name, const char* interface,
       std::uint32_t version) {
        static_cast<TWaylandConnection*>(data)->Bind(registry, name, interface, version);
    },
    [](void* data, wl_registry*, std::uint32_t name) {
        static_cast<TWaylandConnection*>(data)->outputs_.Remove(name);
    },
};

const xdg_wm_base_listener TWaylandConnection::kWmBase = {
    [](void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); },
};

const wl_seat_listener TWaylandConnection::kSeat = {
    [](void* data, wl_seat*, std::uint32_t capabilities) {
        auto* self = static_cast<TWaylandConnection*>(data);
        self->seatCapabilities_ = capabilities;
        if (self->OnSeatCapabilities)
            self->OnSeatCapabilities();
    },
    [](void*, wl_seat*, const char*) {},
};

// The versions asked for are the lowest that bring what the host uses: damage in buffer
// pixels (wl_compositor 4), the pointer's frame event (wl_seat 5).
void TWaylandConnection::Bind(wl_registry* registry, std::uint32_t name, const char* interface,
                              std::uint32_t version) {
    const auto is = [interface](const wl_interface& i) {
        return std::strcmp(interface, i.name) == 0;
    };
    if (is(wl_compositor_interface) && !globals_.Compositor) {
        globals_.CompositorVersion = std::min<std::uint32_t>(version, 4);
        globals_.Compositor =
            BindGlobal<wl_compositor>(registry, name, wl_compositor_interface, version, 4);
    } else if (is(wl_shm_interface) && !globals_.Shm) {
        globals_.Shm = BindGlobal<wl_shm>(registry, name, wl_shm_interface, version, 1);
    } else if (is(xdg_wm_base_interface) && !globals_.WmBase) {
        globals_.WmBase =
            BindGlobal<xdg_wm_base>(registry, name, xdg_wm_base_interface, version, 1);
        xdg_wm_base_add_listener(globals_.WmBase, &kWmBase, this);
    } else if (is(wl_seat_interface) && !globals_.Seat) {
        globals_.Seat = BindGlobal<wl_seat>(registry, name, wl_seat_interface, version, 5);
        wl_seat_add_listener(globals_.Seat, &kSeat, this);
    } else if (is(wl_data_device_manager_interface) && !globals_.DataDevices) {
        globals_.DataDevices = BindGlobal<wl_data_device_manager>(
            registry, name, wl_data_device_manager_interface, version, 3);
    } else if (is(zxdg_decoration_manager_v1_interface) && !globals_.Decorations) {
        globals_.Decorations = BindGlobal<zxdg_decoration_manager_v1>(
            registry, name, zxdg_decoration_manager_v1_interface, version, 1);
    } else if (is(xdg_activation_v1_interface) && !globals_.Activation) {
        globals_.Activation =
            BindGlobal<xdg_activation_v1>(registry, name, xdg_activation_v1_interface, version, 1);
    } else if (is(wl_output_interface)) {
        outputs_.Add(registry, name, version);
    }
}

// Connecting, then the first round trip, which brings the globals, and the second, which
// brings the outputs' scales: all within the limit.
TWaylandConnection::TWaylandConnection() : name_(CompositorName()) {
    error_ = CannotTry();
    if (!error_.empty())
        return;
    const auto deadline = std::chrono::steady_clock::now() + kAnswerLimit;
    const TWaylandSocket socket = ConnectBefore(deadline);
    display_ = socket.Display;
    if (!display_) {
        error_ = socket.Silent ? name_ + " did not accept the connection within " +
                                     std::to_string(kAnswerLimit.count()) + " seconds"
                               : ConnectFailure();
        return;
    }
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &kRegistry, this);
    TWaylandAnswer answer = RoundTripBefore(display_, deadline);
    if (answer == TWaylandAnswer::Answered)
        answer = RoundTripBefore(display_, deadline);
    if (answer == TWaylandAnswer::Silent) {
        error_ =
            name_ + " did not answer within " + std::to_string(kAnswerLimit.count()) + " seconds";
        return;
    }
    if (answer == TWaylandAnswer::Lost) {
        error_ = "lost the connection to the Wayland compositor";
        return;
    }
    const char* missing = !globals_.Compositor ? "wl_compositor"
                          : !globals_.Shm      ? "wl_shm"
                          : !globals_.WmBase   ? "xdg_wm_base"
                                               : nullptr;
    if (missing) {
        error_ = std::string("the Wayland compositor offers no ") + missing;
        return;
    }
    ok_ = true;
}

TWaylandConnection::~TWaylandConnection() {
    if (!display_)
        return;
    outputs_.Clear();
    if (globals_.Activation)
        xdg_activation_v1_destroy(globals_.Activation);
    if (globals_.Decorations)
        zxdg_decoration_manager_v1_destroy(globals_.Decorations);
    if (globals_.DataDevices)
        wl_data_device_manager_destroy(globals_.DataDevices);
    if (globals_.Seat)
        wl_seat_destroy(globals_.Seat);
    if (globals_.WmBase)
        xdg_wm_base_destroy(globals_.WmBase);
    if (globals_.Shm)
        wl_shm_destroy(globals_.Shm);
    if (globals_.Compositor)
        wl_compositor_destroy(globals_.Compositor);
    if (registry_)
        wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}
