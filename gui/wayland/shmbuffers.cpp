#include "gui/wayland/shmbuffers.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMostRects = 32;

} // namespace

void Accumulate(std::vector<TRect>& rects, const TRect& r) {
    if (r.IsEmpty())
        return;
    if (rects.size() < kMostRects) {
        rects.push_back(r);
        return;
    }
    TRect all = r;
    for (const TRect& each : rects)
        all = Union(all, each);
    rects = {all};
}

const wl_buffer_listener TWaylandShmBuffers::kListener = {
    [](void* data, wl_buffer* buffer) {
        auto* self = static_cast<TWaylandShmBuffers*>(data);
        for (TWaylandShmBuffer& b : self->buffers_)
            if (b.Buffer == buffer)
                b.Busy = false;
        if (self->OnRelease)
            self->OnRelease();
    },
};

TWaylandShmBuffers::TWaylandShmBuffers(wl_shm* shm, int width, int height)
    : width_(width), height_(height) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    const std::size_t one = stride * static_cast<std::size_t>(height);
    const int fd = memfd_create("ohmerly-buffers", MFD_CLOEXEC);
    if (fd < 0)
        return;
    if (ftruncate(fd, static_cast<off_t>(2 * one)) == 0) {
        memory_ = mmap(nullptr, 2 * one, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (memory_ == MAP_FAILED)
            memory_ = nullptr;
    }
    if (!memory_) {
        close(fd);
        return;
    }
    size_ = 2 * one;
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(size_));
    for (int i = 0; i < 2; ++i) {
        TWaylandShmBuffer& b = buffers_[i];
        b.Buffer =
            wl_shm_pool_create_buffer(pool, static_cast<std::int32_t>(one) * i, width, height,
                                      static_cast<std::int32_t>(stride), WL_SHM_FORMAT_XRGB8888);
        b.Pixels = static_cast<std::uint32_t*>(memory_) + one / 4 * static_cast<std::size_t>(i);
        b.Stale = {{0, 0, width, height}};
        wl_buffer_add_listener(b.Buffer, &kListener, this);
    }
    wl_shm_pool_destroy(pool);
    close(fd);
}

TWaylandShmBuffers::~TWaylandShmBuffers() {
    for (TWaylandShmBuffer& b : buffers_)
        if (b.Buffer)
            wl_buffer_destroy(b.Buffer);
    if (memory_)
        munmap(memory_, size_);
}

TWaylandShmBuffer* TWaylandShmBuffers::Free() {
    for (TWaylandShmBuffer& b : buffers_)
        if (!b.Busy)
            return &b;
    return nullptr;
}

void TWaylandShmBuffers::Attached(TWaylandShmBuffer& drawn, const std::vector<TRect>& changed) {
    drawn.Busy = true;
    drawn.Stale.clear();
    TWaylandShmBuffer& other = &drawn == &buffers_[0] ? buffers_[1] : buffers_[0];
    for (const TRect& r : changed)
        Accumulate(other.Stale, r);
}
