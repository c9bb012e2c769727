// The face file known ahead, as the program knows it: the one that the build machine's
// font configuration gave, if it is still there. No fontconfig.
#include "bench/floorface.h"

#include "window/builtfonts.h"

#include <sys/stat.h>

std::string FloorFaceFile(const char* name) {
    for (const TExpectedFamily& e : BuiltFontExpectation()) {
        struct stat s {};
        if (e.Family == name && stat(e.Face.Path.c_str(), &s) == 0 && s.st_size == e.Stamp.Size &&
            s.st_mtim.tv_sec * 1000000000LL + s.st_mtim.tv_nsec == e.Stamp.ModifiedNs)
            return e.Face.Path;
    }
    return {};
}
