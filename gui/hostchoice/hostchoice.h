#pragma once
// The one place where the program's host is chosen: by what the session offers, unless
// the environment variable OHMERLY_BACKEND names one.
#include "gui/host.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

enum class THostKind { X11, Wayland };

// The hosts to try, in order, or why there is none. Each is tried until one connects; the
// error of the last one tried is the one reported.
struct THostChoice {
    std::vector<THostKind> Candidates;
    std::string Error; // set exactly when Candidates is empty
};

// `environment` reads a variable (null: not set); `built` lists the hosts built in.
// OHMERLY_BACKEND, when set and not empty, names the one host to try ("wayland" or "x11"),
// with no fallback; a name that is not built, or unknown, is an error. Otherwise the
// Wayland host when WAYLAND_DISPLAY or WAYLAND_SOCKET is set and it is built, then the X11
// host when DISPLAY is set; with neither, the X11 host alone, which says what is missing.
THostChoice ChooseHosts(const std::function<const char*(const char*)>& environment,
                        std::span<const THostKind> built);

// The host chosen from the process's environment, connected; null when none connects, and
// then `error` says why in a few words.
std::unique_ptr<THost> OpenChosenHost(std::string& error);
