/*
 * Spends the start-up token on one activation request; a token that is set is cleared even when
 * empty or when `activation` is null.
 */
#include "gui/wayland/startup.h"

#include <cstdlib>

void ActivateWithStartupToken(xdg_activation_v1* activation, wl_surface* surface) {
    const char* token = std::getenv("XDG_ACTIVATION_TOKEN");
    if (!token)
        return;
    if (activation && *token)
        xdg_activation_v1_activate(activation, token, surface);
    unsetenv("XDG_ACTIVATION_TOKEN");
}
