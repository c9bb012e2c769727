/*
 * Serves a minimal Wayland display whose objects share one generic dispatcher instead of a handler
 * per interface. Binding a global goes through Bind to Make, which installs Take; Take calls Make
 * again for each object a request creates, so the whole object tree stays mute. Registry and sync
 * requests are handled by libwayland itself. The constructor finishes all setup before its thread
 * starts, and from then until the join only that thread uses the display.
 */
#include "tests/wayland/mutecompositor.h"

#include <wayland-server-core.h>
#include <wayland-server-protocol.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// From the xdg-shell protocol's generated code, which this test program is built with.
extern "C" const wl_interface xdg_wm_base_interface;

namespace {

int Take(const void*, void* target, std::uint32_t, const wl_message* message, wl_argument* args);

// Every object a client makes is taken by Take.
void Make(wl_client* client, const wl_interface* interface, int version, std::uint32_t id) {
    wl_resource* resource = wl_resource_create(client, interface, version, id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_dispatcher(resource, Take, nullptr, nullptr, nullptr);
}

// Takes any request: makes the objects it creates, closes the descriptors it hands over,
// destroys the object it destroys, and answers nothing.
int Take(const void*, void* target, std::uint32_t, const wl_message* message, wl_argument* args) {
    auto* resource = static_cast<wl_resource*>(target);
    int i = 0;
    // Digits give a since-version and '?' marks a nullable argument, so neither advances i, which
    // indexes both types and args. For wl_shm.create_pool, "nhi", args[0] becomes the pool and
    // args[1] is the descriptor to close.
    for (const char* c = message->signature; *c; ++c) {
        if (*c == '?' || (*c >= '0' && *c <= '9'))
            continue;
        if (*c == 'n' && message->types[i])
            Make(wl_resource_get_client(resource), message->types[i],
                 wl_resource_get_version(resource), args[i].n);
        else if (*c == 'h')
            close(args[i].h);
        ++i;
    }
    // Comes after the loop, which still reads the client and version from the resource.
    if (std::strcmp(message->name, "destroy") == 0)
        wl_resource_destroy(resource);
    return 0;
}

template <const wl_interface* Interface>
void Bind(wl_client* client, void*, std::uint32_t version, std::uint32_t id) {
    Make(client, Interface, static_cast<int>(version), id);
}

int Listen(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address keeps the last byte as terminator.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        listen(fd, 8) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

} // namespace

TMuteCompositor::TMuteCompositor() : display_(wl_display_create()) {
    const int fd = Listen(path_);
    if (!display_ || fd < 0 || wl_display_add_socket_fd(display_, fd) != 0 ||
        !wl_global_create(display_, &wl_compositor_interface, 4, nullptr,
                          Bind<&wl_compositor_interface>) ||
        !wl_global_create(display_, &wl_shm_interface, 1, nullptr, Bind<&wl_shm_interface>) ||
        !wl_global_create(display_, &xdg_wm_base_interface, 1, nullptr,
                          Bind<&xdg_wm_base_interface>)) {
        // An empty path reports the failure, and no thread is started.
        path_.clear();
        return;
    }
    thread_ = std::thread([this] {
        wl_event_loop* loop = wl_display_get_event_loop(display_);
        while (!stop_) {
            // The 50 ms timeout bounds how long an idle loop takes to notice stop_.
            wl_event_loop_dispatch(loop, 50);
            wl_display_flush_clients(display_);
        }
    });
}

TMuteCompositor::~TMuteCompositor() {
    // The thread must be joined before the display it uses is destroyed.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    if (display_)
        wl_display_destroy(display_);
}
