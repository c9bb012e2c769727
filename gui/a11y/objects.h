#pragma once
// The interfaces the bridge serves for the objects of a TServedTree: Accessible and
// Application on the application, Accessible and Component on every node, Action on the
// clickable ones and Text on labels and status bars; and an empty Cache. The tree must
// outlive the bus.
#include "gui/a11y/servedtree.h"

#include <systemd/sd-bus.h>

// Adds them to `bus`; false if sd-bus refused.
bool ServeObjects(sd_bus* bus, TServedTree& tree);
