// A floor for start-up on Wayland of a program that must ask which fonts are installed:
// connect, bind the compositor, shared memory and the shell, find the face for a font name
// with fontconfig, load it with FreeType and render one line of text, then show it as one
// XRGB8888 frame in an xdg-shell toplevel once the compositor has configured it.
#include "bench/floorface.h"
#include "bench/floorline.h"
#include "bench/xdg-shell-protocol.h"

#include <wayland-client.h>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct TFloor {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    xdg_wm_base* shell = nullptr;
    wl_surface* surface = nullptr;
    wl_buffer* buffer = nullptr;
    bool configured = false;
};

const wl_registry_listener kRegistry = {
    [](void* data, wl_registry* registry, std::uint32_t name, const char* interface,
       std::uint32_t) {
        auto* f = static_cast<TFloor*>(data);
        if (std::strcmp(interface, wl_compositor_interface.name) == 0)
            f->compositor = static_cast<wl_compositor*>(
                wl_registry_bind(registry, name, &wl_compositor_interface, 4));
        else if (std::strcmp(interface, wl_shm_interface.name) == 0)
            f->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0)
            f->shell = static_cast<xdg_wm_base*>(
                wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
    },
    [](void*, wl_registry*, std::uint32_t) {},
};

const xdg_wm_base_listener kShell = {
    [](void*, xdg_wm_base* shell, std::uint32_t serial) { xdg_wm_base_pong(shell, serial); },
};

const xdg_surface_listener kSurface = {
    [](void* data, xdg_surface* surface, std::uint32_t serial) {
        auto* f = static_cast<TFloor*>(data);
        xdg_surface_ack_configure(surface, serial);
        if (f->configured)
            return;
        f->configured = true;
        wl_surface_attach(f->surface, f->buffer, 0, 0);
        wl_surface_damage_buffer(f->surface, 0, 0, width, height);
        wl_surface_commit(f->surface);
    },
};

const xdg_toplevel_listener kToplevel = {
    [](void*, xdg_toplevel*, std::int32_t, std::int32_t, wl_array*) {},
    [](void*, xdg_toplevel*) {},
    [](void*, xdg_toplevel*, std::int32_t, std::int32_t) {},
    [](void*, xdg_toplevel*, wl_array*) {},
};

// The frame in a shared-memory buffer, with the unused byte set.
wl_buffer* Buffer(wl_shm* shm, const std::vector<std::uint32_t>& frame) {
    const std::size_t size = frame.size() * 4;
    const int fd = memfd_create("floor", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0)
        return nullptr;
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED)
        return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(memory);
    for (std::size_t i = 0; i < frame.size(); ++i)
        pixels[i] = frame[i] | 0xFF000000;
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(size));
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

} // namespace

int main() {
    wl_display* d = wl_display_connect(nullptr);
    if (!d)
        return 1;
    TFloor f;
    wl_registry_add_listener(wl_display_get_registry(d), &kRegistry, &f);
    wl_display_roundtrip(d);
    if (!f.compositor || !f.shm || !f.shell)
        return 1;
    xdg_wm_base_add_listener(f.shell, &kShell, nullptr);
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(width) * height, 0xFFFFFF);
    RenderLine(frame, FloorFaceFile("MS Sans Serif"), "162K Ohm   1%", 238, 114);
    f.buffer = Buffer(f.shm, frame);
    f.surface = wl_compositor_create_surface(f.compositor);
    xdg_surface* surface = xdg_wm_base_get_xdg_surface(f.shell, f.surface);
    xdg_surface_add_listener(surface, &kSurface, &f);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(surface);
    xdg_toplevel_add_listener(toplevel, &kToplevel, nullptr);
    xdg_toplevel_set_app_id(toplevel, "floor");
    wl_surface_commit(f.surface);
    while (wl_display_dispatch(d) >= 0) {
    }
    return 0;
}
