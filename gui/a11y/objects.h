#pragma once
// Which object serves which interface: Accessible and Application on the application,
// Accessible and Component on every node, Action on the clickable ones and Text on labels
// and status bars; and an empty Cache. Each interface's calls are answered in a file of
// its own (call.h). The tree must outlive the bus.
#include "gui/a11y/servedtree.h"

#include <systemd/sd-bus.h>

inline constexpr const char* kCachePath = "/org/a11y/atspi/cache";

// Adds them to `bus`; false if sd-bus refused.
bool ServeObjects(sd_bus* bus, TServedTree& tree);
