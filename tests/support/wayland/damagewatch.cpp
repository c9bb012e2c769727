#include "tests/support/wayland/damagewatch.h"

#include "tests/support/wayland/wlr-screencopy-protocol.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

struct TDamageWatchListeners {
    static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version) {
        auto* w = static_cast<TDamageWatch*>(data);
        if (std::strcmp(interface, wl_shm_interface.name) == 0)
            w->shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        else if (std::strcmp(interface, wl_output_interface.name) == 0 && !w->output_)
            w->output_ =
                static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1));
        else if (std::strcmp(interface, zwlr_screencopy_manager_v1_interface.name) == 0 &&
                 version >= 3)
            w->manager_ = static_cast<zwlr_screencopy_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_screencopy_manager_v1_interface, 3));
    }
    static constexpr wl_registry_listener kRegistry = {Global,
                                                       [](void*, wl_registry*, std::uint32_t) {}};

    static TDamageWatch* Self(void* data) { return static_cast<TDamageWatch*>(data); }
    static constexpr zwlr_screencopy_frame_v1_listener kFrame = {
        [](void* data, zwlr_screencopy_frame_v1*, std::uint32_t format, std::uint32_t width,
           std::uint32_t height, std::uint32_t stride) {
            TDamageWatch* w = Self(data);
            w->format_ = format;
            w->bufferWidth_ = width;
            w->bufferHeight_ = height;
            w->stride_ = stride;
        },
        [](void*, zwlr_screencopy_frame_v1*, std::uint32_t) {},
        [](void* data, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t) {
            Self(data)->ready_ = true;
        },
        [](void* data, zwlr_screencopy_frame_v1*) { Self(data)->failed_ = true; },
        [](void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t,
           std::uint32_t) {},
        [](void*, zwlr_screencopy_frame_v1*, std::uint32_t, std::uint32_t, std::uint32_t) {},
        [](void* data, zwlr_screencopy_frame_v1*) { Self(data)->described_ = true; },
    };
};

TDamageWatch::TDamageWatch(const std::string& socket, int x, int y, int width, int height)
    : x_(x), y_(y), width_(width), height_(height) {
    display_ = wl_display_connect(socket.c_str());
    failed_ = true;
    if (!display_)
        return;
    wl_registry* registry = wl_display_get_registry(display_);
    wl_registry_add_listener(registry, &TDamageWatchListeners::kRegistry, this);
    wl_display_roundtrip(display_);
    wl_registry_destroy(registry);
    if (!shm_ || !output_ || !manager_)
        return;
    failed_ = false;
    // A first copy: the copies with damage wait for what changes after it.
    Request(false);
    Wait(std::chrono::steady_clock::now() + std::chrono::seconds(10));
}

TDamageWatch::~TDamageWatch() {
    if (frame_)
        zwlr_screencopy_frame_v1_destroy(frame_);
    if (buffer_)
        wl_buffer_destroy(buffer_);
    if (manager_)
        zwlr_screencopy_manager_v1_destroy(manager_);
    if (output_)
        wl_output_destroy(output_);
    if (shm_)
        wl_shm_destroy(shm_);
    if (display_)
        wl_display_disconnect(display_);
}

void TDamageWatch::Arm() {
    Request(true);
}

bool TDamageWatch::Changed(std::chrono::steady_clock::time_point until) {
    return Wait(until);
}

// A new frame of the region, its buffer described, and the copy asked for.
void TDamageWatch::Request(bool withDamage) {
    if (failed_)
        return;
    if (frame_)
        zwlr_screencopy_frame_v1_destroy(frame_);
    described_ = ready_ = false;
    frame_ = zwlr_screencopy_manager_v1_capture_output_region(manager_, 0, output_, x_, y_, width_,
                                                              height_);
    zwlr_screencopy_frame_v1_add_listener(frame_, &TDamageWatchListeners::kFrame, this);
    while (!described_ && !failed_ && wl_display_dispatch(display_) >= 0) {
    }
    if (failed_)
        return;
    if (!buffer_) {
        const std::size_t size = static_cast<std::size_t>(stride_) * bufferHeight_;
        const int fd = memfd_create("damage", MFD_CLOEXEC);
        if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
            failed_ = true;
            return;
        }
        wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, static_cast<std::int32_t>(size));
        buffer_ = wl_shm_pool_create_buffer(pool, 0, static_cast<std::int32_t>(bufferWidth_),
                                            static_cast<std::int32_t>(bufferHeight_),
                                            static_cast<std::int32_t>(stride_), format_);
        wl_shm_pool_destroy(pool);
        close(fd);
    }
    if (withDamage)
        zwlr_screencopy_frame_v1_copy_with_damage(frame_, buffer_);
    else
        zwlr_screencopy_frame_v1_copy(frame_, buffer_);
    wl_display_flush(display_);
}

bool TDamageWatch::Wait(std::chrono::steady_clock::time_point until) {
    while (!ready_ && !failed_) {
        wl_display_dispatch_pending(display_);
        wl_display_flush(display_);
        if (ready_ || failed_)
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        pollfd p{wl_display_get_fd(display_), POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return false;
        if (wl_display_dispatch(display_) < 0)
            return false;
    }
    return ready_;
}
