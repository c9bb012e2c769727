// The Application interface, on the application alone: who serves it, and the id the
// registry gives it.
#include "gui/a11y/call.h"

namespace atspi {

namespace {

int GetToolkitName(sd_bus_message* reply, TCall) {
    return sd_bus_message_append(reply, "s", "ohmerly");
}

int GetVersion(sd_bus_message* reply, TCall) {
    return sd_bus_message_append(reply, "s", OHMERLY_VERSION);
}

int GetAtspiVersion(sd_bus_message* reply, TCall) {
    return sd_bus_message_append(reply, "s", "2.1");
}

// Returns whatever SetId stored last.
int GetId(sd_bus_message* reply, TCall c) {
    return sd_bus_message_append(reply, "i", c.Tree.ApplicationId);
}

// Reads the new value straight into the tree's field, where GetId finds it. The userdata is the
// same tree pointer that Property casts, and a negative result from the read makes the write fail.
int SetId(sd_bus*, const char*, const char*, const char*, sd_bus_message* value, void* userdata,
          sd_bus_error*) {
    return sd_bus_message_read(value, "i", &static_cast<TServedTree*>(userdata)->ApplicationId);
}

// The requested category is left unread, so each one gets the same answer.
int GetLocale(sd_bus_message* m, TCall) {
    return sd_bus_reply_method_return(m, "s", "en");
}

int GetApplicationBusAddress(sd_bus_message* m, TCall) {
    return sd_bus_reply_method_return(m, "s", ""); // readers use the accessibility bus
}

} // namespace

// The constant flag tells clients they may cache a value, so Id goes without it. Id carries kOpen
// because sd-bus otherwise demands privileges of a caller that writes a property.
extern const sd_bus_vtable kApplicationTable[] = {
    SD_BUS_VTABLE_START(kOpen),
    SD_BUS_PROPERTY("ToolkitName", "s", Property<GetToolkitName>, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Version", "s", Property<GetVersion>, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("AtspiVersion", "s", Property<GetAtspiVersion>, 0,
                    SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_WRITABLE_PROPERTY("Id", "i", Property<GetId>, SetId, 0, kOpen),
    SD_BUS_METHOD("GetLocale", "u", "s", Method<GetLocale>, kOpen),
    SD_BUS_METHOD("GetApplicationBusAddress", "", "s", Method<GetApplicationBusAddress>, kOpen),
    SD_BUS_VTABLE_END};

} // namespace atspi
