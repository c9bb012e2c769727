#include "gui/wayland/socket.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The socket's path; empty when it names none a socket can have.
std::string SocketPath() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    std::string path = name && *name ? name : "wayland-0";
    if (path[0] != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || runtime[0] != '/')
            return {};
        path = std::string(runtime) + "/" + path;
    }
    return path.size() < sizeof(sockaddr_un::sun_path) ? path : std::string();
}

} // namespace

// A full backlog makes a blocking connect wait; the send timeout bounds that wait.
TWaylandSocket ConnectBefore(std::chrono::steady_clock::time_point deadline) {
    if (std::getenv("WAYLAND_SOCKET"))
        return {wl_display_connect(nullptr)};
    const std::string path = SocketPath();
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (path.empty() || fd < 0) {
        if (fd >= 0)
            close(fd);
        return {};
    }
    // A zero timeout would be none at all.
    const auto left = std::max(std::chrono::duration_cast<std::chrono::microseconds>(
                                   deadline - std::chrono::steady_clock::now()),
                               std::chrono::microseconds(1));
    timeval limit{static_cast<time_t>(left.count() / 1000000),
                  static_cast<suseconds_t>(left.count() % 1000000)};
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    int r = setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    while (r == 0 &&
           (r = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address)) != 0 &&
           errno == EINTR) {
    }
    const bool silent = r != 0 && errno == EAGAIN;
    limit = {};
    if (r != 0 || setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0) {
        close(fd);
        return {nullptr, silent};
    }
    return {wl_display_connect_to_fd(fd)}; // which closes it if it fails
}
