#pragma once
#include "gui/host.h"
#include "module/export.h"

// The host that shows the main form as an xdg-shell toplevel on the Wayland compositor
// named by $WAYLAND_DISPLAY (or handed over in $WAYLAND_SOCKET); the caller owns it. This
// is the entry point of the module that holds the host, which the host choice loads and
// looks the function up in by its name.
extern "C" OHMERLY_FOR_MODULES THost* MakeWaylandHost();
inline constexpr char kWaylandHostEntry[] = "MakeWaylandHost";
