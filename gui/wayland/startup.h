#pragma once
#include "gui/wayland/xdg-activation-protocol.h"

#include <wayland-client.h>

// The launcher that started the program may have handed it a start-up token in
// $XDG_ACTIVATION_TOKEN: it asks the compositor to activate the surface with it (which ends
// the launcher's start-up feedback) and clears the variable, so that programs started from
// here do not reuse it. Without the token or the global it does nothing.
void ActivateWithStartupToken(xdg_activation_v1* activation, wl_surface* surface);
