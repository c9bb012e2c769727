#pragma once
// A compositor of the test's own, on a thread of the test process: it offers the globals
// a window needs (wl_compositor, wl_shm, xdg_wm_base), answers the registry and every
// round trip, takes every request and answers none of them, so that a window waits in
// vain for its first configure.
#include "tests/support/tempfolder.h"

#include <atomic>
#include <string>
#include <thread>

struct wl_display;

class TMuteCompositor {
  public:
    TMuteCompositor();
    ~TMuteCompositor();
    TMuteCompositor(const TMuteCompositor&) = delete;
    TMuteCompositor& operator=(const TMuteCompositor&) = delete;

    // The socket's full path, for WAYLAND_DISPLAY; empty if it could not be made.
    const std::string& Path() const { return path_; }

  private:
    TTempFolder folder_;
    std::string path_ = folder_.Path("mute");
    wl_display* display_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};
