#pragma once
// The window's photo reader (TStartup::ReadPhoto): ReadPhotoFor (window/photoreading.h) in
// the module ohmerly-window-photo.so, which brings the companion's code table and loads the
// photo reader's own module, both with the first photo, so that the window starts without
// them.
#include "window/photoplacement.h"

#include <string>

TPhotoPlacement ReadPhotoWithModule(const std::string& bytes, TLayout now);

// The module's entry point.
using TReadPhotoFor = void(const std::string& bytes, TLayout now, TPhotoPlacement& placed);
inline constexpr const char* ReadPhotoForEntry = "OhmerlyReadPhotoFor";
