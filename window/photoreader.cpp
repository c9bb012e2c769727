#include "window/photoreader.h"

#include "module/loader.h"

TPhotoPlacement ReadPhotoWithModule(const std::string& bytes, TLayout now) {
    std::string error;
    static TReadPhotoFor* const read =
        LoadModuleFunction<TReadPhotoFor>("ohmerly-window-photo.so", ReadPhotoForEntry, error);
    TPhotoPlacement placed{
        false, TLayout::FiveBand, {}, "photo not read: the photo reader is not installed"};
    if (read)
        read(bytes, now, placed);
    return placed;
}
