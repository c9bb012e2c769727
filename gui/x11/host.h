#pragma once
#include "gui/host.h"

#include <memory>

// The host that shows the main form as a top-level window on the X server named by
// $DISPLAY.
std::unique_ptr<THost> MakeX11Host();
