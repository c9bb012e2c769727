#include "tests/wayland/dragsource.h"

#include "gui/wayland/xdg-shell-protocol.h"

#include <wayland-client.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

struct TDragSource::TParts {
    std::atomic<bool>& accepted;
    std::atomic<bool>& finished;
    bool started = false; // the drag was asked for
    std::string type, bytes;
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    wl_seat* seat = nullptr;
    wl_data_device_manager* manager = nullptr;
    xdg_wm_base* shell = nullptr;
    wl_surface* surface = nullptr;
    xdg_surface* xdgSurface = nullptr;
    xdg_toplevel* toplevel = nullptr;
    wl_pointer* pointer = nullptr;
    wl_data_device* device = nullptr;
    wl_data_source* source = nullptr;
    wl_buffer* buffer = nullptr;
    std::vector<wl_data_offer*> offers{}; // its own drag and the clipboard, offered to it
    int width = 64, height = 64;          // as the compositor configured it
};

namespace {

using TParts = TDragSource::TParts;

template <class T>
T* Bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface,
        std::uint32_t version) {
    return static_cast<T*>(wl_registry_bind(registry, name, &interface, version));
}

const wl_registry_listener kRegistry = {
    [](void* data, wl_registry* registry, std::uint32_t name, const char* interface,
       std::uint32_t) {
        auto* p = static_cast<TParts*>(data);
        const auto is = [interface](const wl_interface& i) {
            return std::strcmp(interface, i.name) == 0;
        };
        if (is(wl_compositor_interface))
            p->compositor = Bind<wl_compositor>(registry, name, wl_compositor_interface, 4);
        else if (is(wl_shm_interface))
            p->shm = Bind<wl_shm>(registry, name, wl_shm_interface, 1);
        else if (is(wl_seat_interface) && !p->seat)
            p->seat = Bind<wl_seat>(registry, name, wl_seat_interface, 5);
        else if (is(wl_data_device_manager_interface))
            p->manager =
                Bind<wl_data_device_manager>(registry, name, wl_data_device_manager_interface, 3);
        else if (is(xdg_wm_base_interface))
            p->shell = Bind<xdg_wm_base>(registry, name, xdg_wm_base_interface, 1);
    },
    [](void*, wl_registry*, std::uint32_t) {},
};

const xdg_wm_base_listener kShell = {
    [](void*, xdg_wm_base* shell, std::uint32_t serial) { xdg_wm_base_pong(shell, serial); },
};

// A white buffer; the compositor centres a surface smaller than its place, so it fills it.
wl_buffer* WhiteBuffer(wl_shm* shm, int width, int height) {
    const int stride = width * 4, size = stride * height;
    const int fd = memfd_create("drag-source", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, size) != 0)
        return nullptr;
    void* pixels =
        mmap(nullptr, static_cast<std::size_t>(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    std::memset(pixels, 0xff, static_cast<std::size_t>(size));
    munmap(pixels, static_cast<std::size_t>(size));
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

const xdg_surface_listener kXdgSurface = {
    [](void* data, xdg_surface* surface, std::uint32_t serial) {
        auto* p = static_cast<TParts*>(data);
        xdg_surface_ack_configure(surface, serial);
        if (p->buffer)
            wl_buffer_destroy(p->buffer);
        p->buffer = WhiteBuffer(p->shm, p->width, p->height);
        wl_surface_attach(p->surface, p->buffer, 0, 0);
        wl_surface_damage(p->surface, 0, 0, p->width, p->height);
        wl_surface_commit(p->surface);
    },
};

const xdg_toplevel_listener kToplevel = {
    [](void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array*) {
        auto* p = static_cast<TParts*>(data);
        if (width > 0 && height > 0) {
            p->width = width;
            p->height = height;
        }
    },
    [](void*, xdg_toplevel*) {},
    [](void*, xdg_toplevel*, std::int32_t, std::int32_t) {},
    [](void*, xdg_toplevel*, wl_array*) {},
};

const wl_data_source_listener kSource = {
    // target: the window under the drag takes this type, or none.
    [](void* data, wl_data_source*, const char* type) {
        static_cast<TParts*>(data)->accepted = type != nullptr;
    },
    // send: the bytes, then the end.
    [](void* data, wl_data_source*, const char*, std::int32_t fd) {
        const std::string& bytes = static_cast<TParts*>(data)->bytes;
        [[maybe_unused]] const ssize_t n = write(fd, bytes.data(), bytes.size());
        close(fd);
    },
    [](void*, wl_data_source*) {},
    [](void*, wl_data_source*) {},
    // dnd_finished
    [](void* data, wl_data_source*) { static_cast<TParts*>(data)->finished = true; },
    [](void*, wl_data_source*, std::uint32_t) {},
};

// The offers the compositor makes it are kept until it goes.
const wl_data_device_listener kDevice = {
    [](void* data, wl_data_device*, wl_data_offer* offer) {
        static_cast<TParts*>(data)->offers.push_back(offer);
    },
    [](void*, wl_data_device*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t, wl_data_offer*) {
    },
    [](void*, wl_data_device*) {},
    [](void*, wl_data_device*, std::uint32_t, wl_fixed_t, wl_fixed_t) {},
    [](void*, wl_data_device*) {},
    [](void*, wl_data_device*, wl_data_offer*) {},
};

void StartDrag(TParts* p, std::uint32_t serial) {
    p->source = wl_data_device_manager_create_data_source(p->manager);
    wl_data_source_add_listener(p->source, &kSource, p);
    wl_data_source_offer(p->source, p->type.c_str());
    wl_data_source_set_actions(p->source, WL_DATA_DEVICE_MANAGER_DND_ACTION_COPY);
    wl_data_device_start_drag(p->device, p->source, p->surface, nullptr, serial);
    p->started = true;
}

const wl_pointer_listener kPointer = {
    [](void*, wl_pointer*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t) {},
    [](void*, wl_pointer*, std::uint32_t, wl_surface*) {},
    [](void*, wl_pointer*, std::uint32_t, wl_fixed_t, wl_fixed_t) {},
    // button: a press starts the drag.
    [](void* data, wl_pointer*, std::uint32_t serial, std::uint32_t, std::uint32_t,
       std::uint32_t state) {
        auto* p = static_cast<TParts*>(data);
        if (state == WL_POINTER_BUTTON_STATE_PRESSED && !p->source)
            StartDrag(p, serial);
    },
    [](void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {},
    [](void*, wl_pointer*) {},
    [](void*, wl_pointer*, std::uint32_t) {},
    [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
    [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
    [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
};

// Every proxy, so that nothing of the client is left behind.
void Destroy(TParts& p) {
    for (wl_data_offer* offer : p.offers)
        wl_data_offer_destroy(offer);
    const auto destroy = [](auto* proxy, auto destroyer) {
        if (proxy)
            destroyer(proxy);
    };
    destroy(p.source, wl_data_source_destroy);
    destroy(p.device, wl_data_device_destroy);
    destroy(p.pointer, wl_pointer_destroy);
    destroy(p.toplevel, xdg_toplevel_destroy);
    destroy(p.xdgSurface, xdg_surface_destroy);
    destroy(p.surface, wl_surface_destroy);
    destroy(p.buffer, wl_buffer_destroy);
    destroy(p.shell, xdg_wm_base_destroy);
    destroy(p.manager, wl_data_device_manager_destroy);
    destroy(p.seat, wl_seat_destroy);
    destroy(p.shm, wl_shm_destroy);
    destroy(p.compositor, wl_compositor_destroy);
}

} // namespace

TDragSource::TDragSource(const std::string& socket, const std::string& appId, std::string type,
                         std::string bytes) {
    display_ = wl_display_connect(socket.c_str());
    if (!display_)
        return;
    parts_ = new TParts{accepted_, finished_, false, std::move(type), std::move(bytes)};
    TParts* p = parts_;
    wl_registry* registry = wl_display_get_registry(display_);
    wl_registry_add_listener(registry, &kRegistry, p);
    wl_display_roundtrip(display_);
    wl_registry_destroy(registry);
    if (!p->compositor || !p->shm || !p->seat || !p->manager || !p->shell)
        return;
    xdg_wm_base_add_listener(p->shell, &kShell, p);
    p->surface = wl_compositor_create_surface(p->compositor);
    p->xdgSurface = xdg_wm_base_get_xdg_surface(p->shell, p->surface);
    xdg_surface_add_listener(p->xdgSurface, &kXdgSurface, p);
    p->toplevel = xdg_surface_get_toplevel(p->xdgSurface);
    xdg_toplevel_add_listener(p->toplevel, &kToplevel, p);
    xdg_toplevel_set_app_id(p->toplevel, appId.c_str());
    wl_surface_commit(p->surface);
    p->pointer = wl_seat_get_pointer(p->seat);
    wl_pointer_add_listener(p->pointer, &kPointer, p);
    p->device = wl_data_device_manager_get_data_device(p->manager, p->seat);
    wl_data_device_add_listener(p->device, &kDevice, p);
    wl_display_roundtrip(display_);
    failed_ = false;
    thread_ = std::thread([this] { Run(); });
}

TDragSource::~TDragSource() {
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    if (parts_)
        Destroy(*parts_);
    if (display_)
        wl_display_disconnect(display_);
    delete parts_;
}

// Everything the compositor sends is handled here, until the source goes.
void TDragSource::Run() {
    while (!stop_) {
        wl_display_flush(display_);
        pollfd fd{wl_display_get_fd(display_), POLLIN, 0};
        if (poll(&fd, 1, 20) > 0 && wl_display_dispatch(display_) < 0)
            return;
        wl_display_dispatch_pending(display_);
        if (parts_->started && !dragging_) {
            wl_display_roundtrip(display_);
            dragging_ = true;
        }
    }
}
