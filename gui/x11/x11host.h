#pragma once
#include "host.h"

#include <memory>

// The host that shows the main form as a top-level window on the X server named by
// $DISPLAY. Open connects in the background, so the connection overlaps the form's
// creation; Run waits for it.
std::unique_ptr<THost> MakeX11Host();
