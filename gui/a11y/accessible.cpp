// The Accessible interface, on the application and every node: names, the tree's shape,
// roles, states and which other interfaces an object has.
#include "gui/a11y/atspi.h"
#include "gui/a11y/call.h"
#include "model/cp1252.h"

#include <string>
#include <vector>

namespace atspi {

namespace {

// The application has one child, the window, whose id is the default TNodeId. A node's children
// keep their order in the tree, so a position in this list is the index GetChildAtIndex takes.
std::vector<TObjectRef> ChildrenOf(TCall c) {
    if (!c.Node)
        return {c.Tree.RefOf(TNodeId{})};
    std::vector<TObjectRef> children;
    for (const TAccessibleNode& child : c.Node->Children)
        children.push_back(c.Tree.RefOf(child.Id));
    return children;
}

// The inverse of ChildrenOf: a node for which the tree knows no parent hangs under the
// application, and the application under the desktop reference that the registry's answer to the
// embedding left in the tree.
TObjectRef ParentRef(TCall c) {
    if (!c.Node)
        return c.Tree.Desktop;
    const auto parent = c.Tree.ParentOf(c.Node->Id);
    return parent ? c.Tree.RefOf(*parent) : c.Tree.ApplicationRef();
}

std::uint32_t RoleOf(TCall c) {
    return c.Node ? RoleNumber(c.Node->Role) : kRoleApplication;
}

// Names are held in Windows-1252, while D-Bus strings must be UTF-8, hence the conversion. The
// application answers with the site's title.
int GetName(sd_bus_message* reply, TCall c) {
    const std::string name = c.Node ? c.Node->Name : c.Tree.Site().Title();
    return sd_bus_message_append(reply, "s", Utf8FromCp1252(name).c_str());
}

int GetDescription(sd_bus_message* reply, TCall c) {
    // The converted string is a temporary that lives until the append returns, and the append
    // copies it. Keeping its c_str() in a variable first would leave a dangling pointer.
    return sd_bus_message_append(reply, "s",
                                 c.Node ? Utf8FromCp1252(c.Node->Description).c_str() : "");
}

int GetParent(sd_bus_message* reply, TCall c) {
    return AppendRef(reply, ParentRef(c));
}

// The 1 for the application must agree with the single reference ChildrenOf gives it.
int GetChildCount(sd_bus_message* reply, TCall c) {
    return sd_bus_message_append(reply, "i",
                                 c.Node ? static_cast<int>(c.Node->Children.size()) : 1);
}

int GetEmptyString(sd_bus_message* reply, TCall) {
    return sd_bus_message_append(reply, "s", "");
}

// An index out of range is answered with a null reference, not an error: with three children, 2
// gives the last one, while 3 and -1 both give the null path.
int GetChildAtIndex(sd_bus_message* m, TCall c) {
    int index = 0;
    if (const int r = sd_bus_message_read(m, "i", &index); r < 0)
        return r;
    const std::vector<TObjectRef> children = ChildrenOf(c);
    const TObjectRef none{c.Tree.Bus, kNullPath};
    // Binds to an element or to the null reference without a copy, so both must outlive the reply.
    // They do, because Reply runs the lambda before it returns.
    const TObjectRef& child =
        index >= 0 && index < static_cast<int>(children.size()) ? children[index] : none;
    return Reply(m, [&](sd_bus_message* reply) { return AppendRef(reply, child); });
}

int GetChildren(sd_bus_message* m, TCall c) {
    const std::vector<TObjectRef> children = ChildrenOf(c);
    return Reply(m, [&](sd_bus_message* reply) {
        // After the first failure the remaining appends are skipped and the error is returned, so
        // Reply sends nothing half filled. A node without children yields an empty array.
        int r = sd_bus_message_open_container(reply, 'a', "(so)");
        for (const TObjectRef& child : children)
            if (r >= 0)
                r = AppendRef(reply, child);
        return r < 0 ? r : sd_bus_message_close_container(reply);
    });
}

// The application gets -1, as its parent lies outside the served tree.
int GetIndexInParent(sd_bus_message* m, TCall c) {
    return sd_bus_reply_method_return(m, "i", c.Node ? c.Tree.IndexInParent(c.Node->Id) : -1);
}

// The 0 is the array's element count, so no further arguments follow and the reply is an empty
// array.
int GetRelationSet(sd_bus_message* m, TCall) {
    return sd_bus_reply_method_return(m, "a(ua(so))", 0);
}

int GetRole(sd_bus_message* m, TCall c) {
    return sd_bus_reply_method_return(m, "u", RoleOf(c));
}

int GetRoleName(sd_bus_message* m, TCall c) {
    return sd_bus_reply_method_return(m, "s", RoleName(RoleOf(c)).c_str());
}

int GetState(sd_bus_message* m, TCall c) {
    // The application has no states, so both words are zero.
    const std::array<std::uint32_t, 2> words =
        c.Node ? StateWords(c.Node->Role, c.Node->States) : std::array<std::uint32_t, 2>{};
    // An array argument takes its count first, then that many values; the 2 must match the words
    // passed.
    return sd_bus_reply_method_return(m, "au", 2, words[0], words[1]);
}

int GetAttributes(sd_bus_message* m, TCall) {
    return sd_bus_reply_method_return(m, "a{ss}", 0);
}

int GetApplication(sd_bus_message* m, TCall c) {
    return Reply(m,
                 [&](sd_bus_message* reply) { return AppendRef(reply, c.Tree.ApplicationRef()); });
}

// Builds the list from the same facts the other handlers rely on: a clickable label reports
// Accessible, Component, Action and Text, a picture that is not clickable only the first two.
int GetInterfaces(sd_bus_message* m, TCall c) {
    std::vector<const char*> names{kAccessible};
    if (!c.Node) {
        names.push_back(kApplication);
    } else {
        names.push_back(kComponent);
        if (c.Node->Clickable)
            names.push_back(kAction);
        if (HasText(c.Node->Role))
            names.push_back(kText);
    }
    return Reply(m, [&](sd_bus_message* reply) {
        int r = sd_bus_message_open_container(reply, 'a', "s");
        for (const char* name : names)
            if (r >= 0)
                r = sd_bus_message_append(reply, "s", name);
        return r < 0 ? r : sd_bus_message_close_container(reply);
    });
}

} // namespace

// Each signature must match what its handler reads and appends, since sd-bus checks incoming
// arguments against it before the handler runs. Locale and AccessibleId share the empty getter,
// and the localized role name is the plain one.
extern const sd_bus_vtable kAccessibleTable[] = {
    SD_BUS_VTABLE_START(kOpen),
    SD_BUS_PROPERTY("Name", "s", Property<GetName>, 0, 0),
    SD_BUS_PROPERTY("Description", "s", Property<GetDescription>, 0, 0),
    SD_BUS_PROPERTY("Parent", "(so)", Property<GetParent>, 0, 0),
    SD_BUS_PROPERTY("ChildCount", "i", Property<GetChildCount>, 0, 0),
    SD_BUS_PROPERTY("Locale", "s", Property<GetEmptyString>, 0, 0),
    SD_BUS_PROPERTY("AccessibleId", "s", Property<GetEmptyString>, 0, 0),
    SD_BUS_METHOD("GetChildAtIndex", "i", "(so)", Method<GetChildAtIndex>, kOpen),
    SD_BUS_METHOD("GetChildren", "", "a(so)", Method<GetChildren>, kOpen),
    SD_BUS_METHOD("GetIndexInParent", "", "i", Method<GetIndexInParent>, kOpen),
    SD_BUS_METHOD("GetRelationSet", "", "a(ua(so))", Method<GetRelationSet>, kOpen),
    SD_BUS_METHOD("GetRole", "", "u", Method<GetRole>, kOpen),
    SD_BUS_METHOD("GetRoleName", "", "s", Method<GetRoleName>, kOpen),
    SD_BUS_METHOD("GetLocalizedRoleName", "", "s", Method<GetRoleName>, kOpen),
    SD_BUS_METHOD("GetState", "", "au", Method<GetState>, kOpen),
    SD_BUS_METHOD("GetAttributes", "", "a{ss}", Method<GetAttributes>, kOpen),
    SD_BUS_METHOD("GetApplication", "", "(so)", Method<GetApplication>, kOpen),
    SD_BUS_METHOD("GetInterfaces", "", "as", Method<GetInterfaces>, kOpen),
    SD_BUS_VTABLE_END};

} // namespace atspi
