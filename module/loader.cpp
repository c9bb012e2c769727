#include "module/loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <climits>

namespace {

// The folder of the running program, with its final slash.
std::string ProgramFolder() {
    std::array<char, PATH_MAX> path{};
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    const std::string exe(path.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
    return exe.substr(0, exe.rfind('/') + 1);
}

} // namespace

void* LoadModuleEntry(std::string_view name, const char* entry, std::string& error) {
    const std::string path = ProgramFolder() + OHMERLY_MODULE_FOLDER + std::string(name);
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* address = module ? dlsym(module, entry) : nullptr;
    if (!address) {
        const char* why = dlerror();
        error = why ? why : std::string(name) + " has no entry point " + entry;
    }
    return address;
}
