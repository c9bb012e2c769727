#pragma once
#include "gui/wayland/outputs.h"
#include "gui/wayland/xdg-activation-protocol.h"
#include "gui/wayland/xdg-decoration-protocol.h"
#include "gui/wayland/xdg-shell-protocol.h"

#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

// The compositor's globals that the host uses; those a compositor does not offer stay null
// (only Compositor, Shm and WmBase are required).
struct TWaylandGlobals {
    wl_compositor* Compositor = nullptr;
    std::uint32_t CompositorVersion = 0;
    wl_shm* Shm = nullptr;
    xdg_wm_base* WmBase = nullptr;
    wl_seat* Seat = nullptr;
    wl_data_device_manager* DataDevices = nullptr;
    zxdg_decoration_manager_v1* Decorations = nullptr;
    xdg_activation_v1* Activation = nullptr;
};

// The connection to the compositor named by $WAYLAND_DISPLAY (or handed over in
// $WAYLAND_SOCKET), with its globals bound and the outputs' scales known: two round trips.
class TWaylandConnection {
  public:
    TWaylandConnection();
    ~TWaylandConnection();
    TWaylandConnection(const TWaylandConnection&) = delete;
    TWaylandConnection& operator=(const TWaylandConnection&) = delete;

    // Null when the connection failed or lacks a required global; Error() says why.
    wl_display* Display() const { return ok_ ? display_ : nullptr; }
    const std::string& Error() const { return error_; }
    // The compositor as the environment names it, for what is said about it.
    const std::string& Name() const { return name_; }
    // How long the compositor may take to answer at start-up, each of its answers the
    // window waits for: far more than any compositor takes, even on a busy machine.
    static constexpr std::chrono::seconds kAnswerLimit{4};
    const TWaylandGlobals& Globals() const { return globals_; }
    TWaylandOutputs& Outputs() { return outputs_; }
    const TWaylandOutputs& Outputs() const { return outputs_; }
    // The seat's devices (wl_seat capabilities) as last heard, from the first round trip
    // on, and who hears of each change.
    std::uint32_t SeatCapabilities() const { return seatCapabilities_; }
    std::function<void()> OnSeatCapabilities;

  private:
    static const wl_registry_listener kRegistry;
    static const xdg_wm_base_listener kWmBase;
    static const wl_seat_listener kSeat;
    void Bind(wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version);

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    TWaylandGlobals globals_;
    TWaylandOutputs outputs_;
    std::uint32_t seatCapabilities_ = 0;
    bool ok_ = false;
    std::string name_;
    std::string error_;
};
