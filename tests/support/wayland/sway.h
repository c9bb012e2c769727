#pragma once
// A headless sway of a test's own (pixman renderer, one 1280x1024 output), in a runtime
// folder of its own, and what a test does with it: start clients on it, ask it through its
// IPC socket, read a window's place and capture the screen with grim. sway refuses to run
// as root, so it runs as nobody; it dies with the thread that started it.
#include "gui/bitmap.h"
#include "tests/support/x11/child.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A window's place in the compositor's logical pixels.
struct TPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const TPlace&) const = default;
};

class TSway {
  public:
    // Whether sway and the helpers the tests run (setpriv, swaymsg, grim, wtype, wl-paste)
    // are on the PATH.
    static bool Installed();

    // Starts sway with its output at `scale`, floating every window of `appId`, and waits
    // until it answers on its IPC socket. Socket() is empty if it did not come up.
    TSway(int scale, const std::string& appId);
    ~TSway();
    TSway(const TSway&) = delete;
    TSway& operator=(const TSway&) = delete;

    // The compositor's socket, an absolute path (WAYLAND_DISPLAY takes one).
    const std::string& Socket() const { return socket_; }
    const std::string& RuntimeDir() const { return runtime_; }
    // The IPC socket, for swaymsg -s or a client of the IPC protocol's own.
    const std::string& IpcSocket() const { return ipc_; }
    std::string Stderr() const { return sway_ ? sway_->Stderr() : std::string(); }
    int Scale() const { return scale_; }
    // The output's size in logical pixels.
    int LogicalWidth() const { return 1280 / scale_; }
    int LogicalHeight() const { return 1024 / scale_; }

    // This process's environment for a client of the compositor: no DISPLAY, no other
    // Wayland compositor, XDG_RUNTIME_DIR and WAYLAND_DISPLAY naming this one.
    std::vector<std::string> ClientEnvironment() const;
    // Runs a client program (found on the PATH) to its end, within the patience; what it
    // wrote to standard output, or nothing if it failed or did not end.
    std::optional<std::string> Run(const std::vector<std::string>& argv) const;
    // swaymsg with these arguments, through the compositor's IPC socket.
    std::optional<std::string> Message(const std::vector<std::string>& args) const;

    // Where the window of `appId` is, or nothing while there is none.
    std::optional<TPlace> WindowPlace(const std::string& appId) const;
    // The screen's device pixels inside `place` (logical pixels), as a picture of scale 1;
    // empty if grim failed.
    TBitmap Capture(const TPlace& place) const;
    // Captures until the picture equals `expected` or the time is up; the last capture.
    TBitmap WaitForPicture(const TPlace& place, const TBitmap& expected,
                           std::chrono::milliseconds timeout) const;

    // Kills the compositor at once, as a crash would.
    void Kill();

  private:
    int scale_;
    std::string folder_;  // the test's own, removed at the end
    std::string runtime_; // XDG_RUNTIME_DIR
    std::string socket_;
    std::string ipc_;
    std::unique_ptr<TChild> sway_;
};
