#pragma once
// A pointer device of the test's own on a compositor that offers the wlr virtual-pointer
// protocol: the seat gains a pointer while it exists. Each call is one pointer frame, and
// returns once the compositor has handled it.
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct wl_display;
struct wl_registry;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_virtual_pointer_v1;

class TVirtualPointer {
  public:
    // Connects to the compositor at `socket` (an absolute path); the output layout is
    // width x height logical pixels. Failed() if the compositor lacks the protocol.
    TVirtualPointer(const std::string& socket, int width, int height);
    ~TVirtualPointer();
    TVirtualPointer(const TVirtualPointer&) = delete;
    TVirtualPointer& operator=(const TVirtualPointer&) = delete;

    bool Failed() const { return !pointer_; }
    // The output layout's size, as given, or as it is after an output's scale changed.
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLayout(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // Moves to (x, y) in the output layout's logical pixels.
    void MoveTo(int x, int y);
    // Presses or releases a button (evdev code: 0x110 left, 0x111 right).
    void Press(std::uint32_t button);
    void Release(std::uint32_t button);
    // Moves along `path`, one pointer frame a point, `perSecond` of them a second, without
    // waiting for the compositor after each (only often enough to keep the connection's
    // buffer from filling); returns once the compositor has handled them all.
    void Stream(const std::vector<std::pair<int, int>>& path, int perSecond);

  private:
    void Frame();
    void SendMove(int x, int y);

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    zwlr_virtual_pointer_manager_v1* manager_ = nullptr;
    zwlr_virtual_pointer_v1* pointer_ = nullptr;
    int width_, height_;
    std::uint32_t ms_ = 0;
};
