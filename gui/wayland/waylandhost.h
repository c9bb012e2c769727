#pragma once
#include "gui/host.h"

#include <memory>

// The host that shows the main form as an xdg-shell toplevel on the Wayland compositor
// named by $WAYLAND_DISPLAY (or handed over in $WAYLAND_SOCKET).
std::unique_ptr<THost> MakeWaylandHost();
