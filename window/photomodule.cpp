// The window's photo reading as a module of its own (window/photoreader.h).
#include "module/export.h"
#include "window/photoreader.h"
#include "window/photoreading.h"

extern "C" OHMERLY_FOR_MODULES void OhmerlyReadPhotoFor(const std::string& bytes, TLayout now,
                                                        TPhotoPlacement& placed) {
    placed = ReadPhotoFor(bytes, now);
}
