/*
 * Resolves the reader's entry point from its module at run time, or gives the reason as text, also
 * in builds where OHMERLY_PHOTO_MODULE is not defined.
 */
#include "bands/photo/load.h"

#include "module/loader.h"

#include <type_traits>

std::variant<TReadPhoto, std::string> LoadPhotoReader() {
#ifdef OHMERLY_PHOTO_MODULE
    std::string error;
    if (auto* read = LoadModuleFunction<std::remove_pointer_t<TReadPhoto>>(OHMERLY_PHOTO_MODULE,
                                                                           ReadPhotoEntry, error))
        return read;
    return "cannot load the photo reader: " + error;
#else
    return std::string("this build has no photo reader; it was built without OpenCV");
#endif
}
