#pragma once
// A headless weston of a test's own (pixman renderer, one output, no panel, no animations),
// in a runtime folder of its own, whose screen a test reads with weston-screenshooter.
// weston offers no server-side decorations, so windows draw their own frames there. It has
// no seat and never activates a window. It dies with the thread that started it.
#include "gui/bitmap.h"
#include "tests/support/x11/child.h"

#include <memory>
#include <string>
#include <vector>

class TWeston {
  public:
    // Whether weston and weston-screenshooter are on the PATH.
    static bool Installed();

    // Starts weston with one width x height output and waits for its socket. Socket() is
    // empty if it did not come up.
    TWeston(int width, int height);
    ~TWeston();
    TWeston(const TWeston&) = delete;
    TWeston& operator=(const TWeston&) = delete;

    const std::string& Socket() const { return socket_; }
    std::string Stderr() const { return weston_ ? weston_->Stderr() : std::string(); }
    // This process's environment for a client of the compositor.
    std::vector<std::string> ClientEnvironment() const;
    // The whole screen; empty if the screenshooter failed.
    TBitmap Screenshot() const;

  private:
    std::string folder_; // the test's own, removed at the end
    std::string runtime_;
    std::string socket_;
    std::unique_ptr<TChild> weston_;
};
