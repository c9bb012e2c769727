#include "bands/photo/load.h"

#ifdef OHMERLY_PHOTO_MODULE
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <climits>

namespace {

// The folder of the running program.
std::string ProgramFolder() {
    std::array<char, PATH_MAX> path{};
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    const std::string exe(path.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
    return exe.substr(0, exe.rfind('/') + 1);
}

} // namespace

// The module lies in the program's own library folder, found from the program's. It stays
// loaded, and OpenCV with it, until the program ends.
std::variant<TReadPhoto, std::string> LoadPhotoReader() {
    void* module = dlopen((ProgramFolder() + OHMERLY_PHOTO_MODULE).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return std::string("cannot load the photo reader: ") + dlerror();
    if (void* entry = dlsym(module, ReadPhotoEntry))
        return reinterpret_cast<TReadPhoto>(entry);
    return std::string("cannot load the photo reader: it has no entry point");
}
#else
std::variant<TReadPhoto, std::string> LoadPhotoReader() {
    return std::string("this build has no photo reader; it was built without OpenCV");
}
#endif
