/*
 * Lets unique_ptr release buses, messages and slots through sd-bus's own calls.
 */
#pragma once
// Owning handles for sd-bus objects.
#include <systemd/sd-bus.h>

#include <memory>

// Flushes before closing, so messages still queued go out before the reference is dropped.
struct TBusClose {
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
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
