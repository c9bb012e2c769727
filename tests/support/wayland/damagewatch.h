#pragma once
// Waits for a region of the screen to change, through the wlr screen-copy protocol's copy
// with damage (the protocol's XML, MIT-licensed, version 3 as wlroots 0.15 offers it, is
// kept here): the compositor answers once it has drawn a frame whose damage touches the
// region. The cursor is left out of the copies, and so is its damage.
#include <chrono>
#include <cstdint>
#include <string>

struct wl_buffer;
struct wl_display;
struct wl_output;
struct wl_shm;
struct zwlr_screencopy_frame_v1;
struct zwlr_screencopy_manager_v1;

class TDamageWatch {
  public:
    // Connects to the compositor at `socket` (an absolute path) to watch the region of its
    // first output, in logical pixels. Failed() if the compositor lacks the protocol.
    TDamageWatch(const std::string& socket, int x, int y, int width, int height);
    ~TDamageWatch();
    TDamageWatch(const TDamageWatch&) = delete;
    TDamageWatch& operator=(const TDamageWatch&) = delete;

    bool Failed() const { return failed_; }
    // Asks for the next change of the region; Changed() then waits for it.
    void Arm();
    // Whether the region changed before `until`, since Arm.
    bool Changed(std::chrono::steady_clock::time_point until);

  private:
    friend struct TDamageWatchListeners;
    void Request(bool withDamage);
    bool Wait(std::chrono::steady_clock::time_point until);

    wl_display* display_ = nullptr;
    wl_shm* shm_ = nullptr;
    wl_output* output_ = nullptr;
    zwlr_screencopy_manager_v1* manager_ = nullptr;
    zwlr_screencopy_frame_v1* frame_ = nullptr;
    wl_buffer* buffer_ = nullptr;
    int x_, y_, width_, height_;
    std::uint32_t format_ = 0, bufferWidth_ = 0, bufferHeight_ = 0, stride_ = 0;
    bool described_ = false, ready_ = false, failed_ = false;
};
