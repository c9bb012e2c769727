#pragma once
// What every interface's handlers share. A call reaches a handler only for an object that
// has the interface: the object is found once, by its path, before the handler runs
// (objects.cpp), and the handler is given it.
#include "gui/a11y/servedtree.h"

#include <systemd/sd-bus.h>

#include <cstdint>

namespace atspi {

inline constexpr std::uint64_t kOpen = SD_BUS_VTABLE_UNPRIVILEGED;

// The object a call is for, in the tree that serves it.
struct TCall {
    TServedTree& Tree;
    const TAccessibleNode* Node; // null: the application
};

// A method's handler, given the call's message, and a property's getter, given the reply.
template <int (*Handler)(sd_bus_message* m, TCall call)>
int Method(sd_bus_message* m, void* userdata, sd_bus_error*) {
    auto& tree = *static_cast<TServedTree*>(userdata);
    return Handler(m, {tree, tree.Called.Node});
}

template <int (*Getter)(sd_bus_message* reply, TCall call)>
int Property(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata,
             sd_bus_error*) {
    auto& tree = *static_cast<TServedTree*>(userdata);
    return Getter(reply, {tree, tree.Called.Node});
}

// An object reference, "(so)".
inline int AppendRef(sd_bus_message* m, const TObjectRef& ref) {
    return sd_bus_message_append(m, "(so)", ref.Bus.c_str(), ref.Path.c_str());
}

// One reply message to `call`, filled by `fill`, queued on the call's bus.
template <class F> int Reply(sd_bus_message* call, F fill) {
    sd_bus_message* reply = nullptr;
    int r = sd_bus_message_new_method_return(call, &reply);
    if (r >= 0)
        r = fill(reply);
    if (r >= 0)
        r = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return r;
}

// The interfaces, one file each.
extern const sd_bus_vtable kAccessibleTable[];
extern const sd_bus_vtable kApplicationTable[];
extern const sd_bus_vtable kComponentTable[];
extern const sd_bus_vtable kActionTable[];
extern const sd_bus_vtable kTextTable[];
extern const sd_bus_vtable kCacheTable[];

} // namespace atspi
