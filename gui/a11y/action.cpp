// The Action interface, on every clickable node: its one action, "click".
#include "gui/a11y/call.h"

namespace atspi {

namespace {

constexpr const char* kClick = "click";

int GetNActions(sd_bus_message* reply, TCall) {
    return sd_bus_message_append(reply, "i", 1);
}

// The one action's name, for index 0; an error for any other.
int ActionText(sd_bus_message* m, const char* text) {
    int index = -1;
    if (const int r = sd_bus_message_read(m, "i", &index); r < 0)
        return r;
    if (index != 0)
        return sd_bus_reply_method_errorf(m, SD_BUS_ERROR_INVALID_ARGS, "No action %d", index);
    return sd_bus_reply_method_return(m, "s", text);
}

int GetActionName(sd_bus_message* m, TCall) {
    return ActionText(m, kClick);
}

int GetKeyBinding(sd_bus_message* m, TCall) {
    return ActionText(m, "");
}

int GetActions(sd_bus_message* m, TCall) {
    return sd_bus_reply_method_return(m, "a(sss)", 1, kClick, kClick, "");
}

// Replies first, then acts, so that the reader hears the events the action causes after
// its answer; the host then draws the frame.
int DoAction(sd_bus_message* m, TCall c) {
    int index = -1;
    if (const int r = sd_bus_message_read(m, "i", &index); r < 0)
        return r;
    const TNodeId id = c.Node->Id;
    const int r = sd_bus_reply_method_return(m, "b", index == 0);
    if (r < 0 || index != 0)
        return r;
    c.Tree.Site().DoAction(id);
    c.Tree.Stale();
    return 1;
}

} // namespace

extern const sd_bus_vtable kActionTable[] = {
    SD_BUS_VTABLE_START(kOpen),
    SD_BUS_PROPERTY("NActions", "i", Property<GetNActions>, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_METHOD("GetDescription", "i", "s", Method<GetActionName>, kOpen),
    SD_BUS_METHOD("GetName", "i", "s", Method<GetActionName>, kOpen),
    SD_BUS_METHOD("GetLocalizedName", "i", "s", Method<GetActionName>, kOpen),
    SD_BUS_METHOD("GetKeyBinding", "i", "s", Method<GetKeyBinding>, kOpen),
    SD_BUS_METHOD("GetActions", "", "a(sss)", Method<GetActions>, kOpen),
    SD_BUS_METHOD("DoAction", "i", "b", Method<DoAction>, kOpen),
    SD_BUS_VTABLE_END};

} // namespace atspi
