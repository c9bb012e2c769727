// The Cache interface, on its own path: the bridge keeps no bulk copy of the tree for
// readers, who ask each object in turn.
#include "gui/a11y/call.h"

namespace atspi {

namespace {

int GetItems(sd_bus_message* m, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "a((so)(so)(so)iiassusau)", 0);
}

} // namespace

extern const sd_bus_vtable kCacheTable[] = {
    SD_BUS_VTABLE_START(kOpen),
    SD_BUS_METHOD("GetItems", "", "a((so)(so)(so)iiassusau)", GetItems, kOpen), SD_BUS_VTABLE_END};

} // namespace atspi
