#pragma once
// Owning handles for sd-bus objects.
#include <systemd/sd-bus.h>

#include <memory>

// Closing never waits for the bus to take what is still queued: a bus that reads nothing
// would hold the program for ever.
struct TBusClose {
    void operator()(sd_bus* bus) const { sd_bus_close_unref(bus); }
};
using TBus = std::unique_ptr<sd_bus, TBusClose>;

struct TMessageUnref {
    void operator()(sd_bus_message* m) const { sd_bus_message_unref(m); }
};
using TMessage = std::unique_ptr<sd_bus_message, TMessageUnref>;

struct TSlotUnref {
    void operator()(sd_bus_slot* slot) const { sd_bus_slot_unref(slot); }
};
using TSlot = std::unique_ptr<sd_bus_slot, TSlotUnref>;

// A client connection to the bus at `address`; empty if it cannot be made.
TBus ConnectTo(const char* address);
