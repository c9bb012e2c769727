#include "tests/support/wayland/clientenvironment.h"

#include "tests/support/x11/child.h"

#include <optional>

std::vector<std::string> CompositorClientEnvironment(const std::string& runtime,
                                                     const std::string& socket) {
    std::vector<std::string> env = EnvironmentWith("DISPLAY", std::nullopt);
    std::erase_if(env, [](const std::string& e) {
        return e.starts_with("WAYLAND_") || e.starts_with("XDG_RUNTIME_DIR=") ||
               e.starts_with("OHMERLY_BACKEND=");
    });
    env.push_back("XDG_RUNTIME_DIR=" + runtime);
    env.push_back("WAYLAND_DISPLAY=" + socket);
    return env;
}
