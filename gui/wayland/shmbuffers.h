#pragma once
#include "gui/rect.h"

#include <wayland-client.h>

#include <cstdint>
#include <functional>
#include <vector>

// Adds r to a list of rectangles that a frame must cover; a long list becomes its
// bounding box, which covers more pixels but keeps the work per frame bounded.
void Accumulate(std::vector<TRect>& rects, const TRect& r);

// One of the two buffers of a TWaylandShmBuffers, with what it lacks of the window's picture.
struct TWaylandShmBuffer {
    wl_buffer* Buffer = nullptr;
    std::uint32_t* Pixels = nullptr; // XRGB8888, row by row
    bool Busy = false;               // attached and not yet released by the compositor
    std::vector<TRect> Stale;        // where it differs from the window's picture now
};

// Two XRGB8888 buffers of width x height device pixels in one shared-memory pool. A buffer
// is drawn into only once the compositor has released it; since a buffer drawn two frames
// ago lacks what the frame in between changed, each buffer keeps the rectangles it lacks.
class TWaylandShmBuffers {
  public:
    // Failed() when the pool could not be made.
    TWaylandShmBuffers(wl_shm* shm, int width, int height);
    ~TWaylandShmBuffers();
    TWaylandShmBuffers(const TWaylandShmBuffers&) = delete;
    TWaylandShmBuffers& operator=(const TWaylandShmBuffers&) = delete;

    bool Failed() const { return !buffers_[0].Buffer; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // A buffer to draw the next frame into, or null while the compositor holds both.
    TWaylandShmBuffer* Free();
    // `drawn` now shows the window and is attached with the rectangles `changed`, which the
    // other buffer lacks from now on.
    void Attached(TWaylandShmBuffer& drawn, const std::vector<TRect>& changed);
    // Called when the compositor releases a buffer.
    std::function<void()> OnRelease;

  private:
    static const wl_buffer_listener kListener;

    int width_, height_;
    void* memory_ = nullptr;
    std::size_t size_ = 0;
    TWaylandShmBuffer buffers_[2];
};
