#pragma once
// The one way the programs load a module: a shared object of their own in the module
// folder beside them (OHMERLY_MODULE_DIR, found from the running program's folder, in the
// build tree as where it is installed), loaded when first asked for and kept loaded until
// the process ends, since a library it brings may keep threads or handlers of its own that
// unloading would pull from under them. Nothing here needs more than the C library.
#include <string>
#include <string_view>

// The address of `entry` in the module file `name` ("ohmerly-wayland.so"); null when the
// module cannot be loaded or lacks it, and then `error` says why in a few words.
void* LoadModuleEntry(std::string_view name, const char* entry, std::string& error);

// The same, as the function type the module's entry point has.
template <class F>
F* LoadModuleFunction(std::string_view name, const char* entry, std::string& error) {
    return reinterpret_cast<F*>(LoadModuleEntry(name, entry, error));
}
