/*
 * Answers the D-Bus calls a screen reader makes about the application, its window, controls and
 * their items. ServeObjects registers one table per interface for the paths under the prefix; on a
 * call sd-bus asks the matching Find whether the object has that interface, and gets the shared
 * TServedTree as the handler's userdata. The handler then looks the path up again, reads the node
 * and writes the reply. Node pointers lead into the tree's cached copy, so they are used only
 * before Stale. DoAction is the one handler that makes the program act.
 */
#include "gui/a11y/objects.h"

#include "gui/a11y/atspi.h"
#include "gui/a11y/textrange.h"
#include "model/cp1252.h"

#include <cerrno>
#include <string>
#include <vector>

namespace {

// Lets callers without special privilege call the methods and write the Id; sd-bus would otherwise
// check the sender's rights before such a call.
constexpr std::uint64_t kOpen = SD_BUS_VTABLE_UNPRIVILEGED;

// Object references and the container types that hold them.
int AppendRef(sd_bus_message* m, const TObjectRef& ref) {
    // sd-bus copies both strings into the message, so ref need only live through this call. Path
    // must be a well-formed object path even when there is no object to name, hence kNullPath: an
    // empty string is refused for type o.
    return sd_bus_message_append(m, "(so)", ref.Bus.c_str(), ref.Path.c_str());
}

// Valid for the handlers of the fallback tables, where Find hands the tree on as userdata. The
// cache table is registered with null, so its handler must not come here.
TServedTree& Tree(void* userdata) {
    return *static_cast<TServedTree*>(userdata);
}

// The node a call is for; null for the application, and an error set when the path names
// nothing any more (the object went between the lookup and the call).
struct TTarget {
    bool Found = false;
    // Null both for the application and when nothing was found, so a handler that serves the
    // application too has to test Found first.
    const TAccessibleNode* Node = nullptr;
};

TTarget TargetOf(TServedTree& tree, const char* path) {
    const auto object = tree.Find(path);
    return object ? TTarget{true, object->Node} : TTarget{};
}

// sd_bus_error_set returns a negative errno value for the name, so a handler can return this
// result directly and sd-bus sends the caller the error.
int Gone(sd_bus_error* error) {
    return sd_bus_error_set(error, SD_BUS_ERROR_UNKNOWN_OBJECT, "The object is gone");
}

// One reply message, filled by `fill`.
template <class F> int Reply(sd_bus_message* call, F fill) {
    sd_bus_message* reply = nullptr;
    int r = sd_bus_message_new_method_return(call, &reply);
    if (r >= 0)
        r = fill(reply);
    // A null bus means the one the message belongs to. Sending takes its own reference, so the
    // unref below is due whether or not the send worked.
    if (r >= 0)
        r = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return r;
}

// The application has one child, the window, which a default TNodeId names. GetChildCount answers
// 1 for the same case, and the two must agree.
std::vector<TObjectRef> ChildrenOf(TServedTree& tree, const TAccessibleNode* node) {
    if (!node)
        return {tree.RefOf(TNodeId{})};
    std::vector<TObjectRef> children;
    for (const TAccessibleNode& child : node->Children)
        children.push_back(tree.RefOf(child.Id));
    return children;
}

// Climbs one level: an item gives its control, a control the window, the window the application,
// and the application the registry's desktop. ParentOf returns nullopt for the window, which is
// what leads to ApplicationRef.
TObjectRef ParentRef(TServedTree& tree, const TAccessibleNode* node) {
    if (!node)
        return tree.Desktop;
    const auto parent = tree.ParentOf(node->Id);
    return parent ? tree.RefOf(*parent) : tree.ApplicationRef();
}

// --- Accessible -------------------------------------------------------------------------

int GetName(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply,
            void* userdata, sd_bus_error* error) {
    TServedTree& tree = Tree(userdata);
    const TTarget t = TargetOf(tree, path);
    if (!t.Found)
        return Gone(error);
    // Titles and names are held in Windows-1252, while D-Bus strings must be valid UTF-8, so text
    // is converted just before it goes out.
    const std::string name = t.Node ? t.Node->Name : tree.Site().Title();
    return sd_bus_message_append(reply, "s", Utf8FromCp1252(name).c_str());
}

int GetDescription(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply,
                   void* userdata, sd_bus_error* error) {
    const TTarget t = TargetOf(Tree(userdata), path);
    if (!t.Found)
        return Gone(error);
    return sd_bus_message_append(reply, "s",
                                 t.Node ? Utf8FromCp1252(t.Node->Description).c_str() : "");
}

int GetParent(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply,
              void* userdata, sd_bus_error* error) {
    TServedTree& tree = Tree(userdata);
    const TTarget t = TargetOf(tree, path);
    return t.Found ? AppendRef(reply, ParentRef(tree, t.Node)) : Gone(error);
}

int GetChildCount(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply,
                  void* userdata, sd_bus_error* error) {
    const TTarget t = TargetOf(Tree(userdata), path);
    if (!t.Found)
        return Gone(error);
    return sd_bus_message_append(reply, "i",
                                 t.Node ? static_cast<int>(t.Node->Children.size()) : 1);
}

int GetEmptyString(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                   sd_bus_error*) {
    return sd_bus_message_append(reply, "s", "");
}

int GetChildAtIndex(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    TServedTree& tree = Tree(userdata);
    int index = 0;
    if (const int r = sd_bus_message_read(m, "i", &index); r < 0)
        return r;
    const TTarget t = TargetOf(tree, sd_bus_message_get_path(m));
    if (!t.Found)
        return Gone(error);
    const std::vector<TObjectRef> children = ChildrenOf(tree, t.Node);
    const TObjectRef none{tree.Bus, kNullPath};
    // An index below zero or past the end is answered with the null path, not an error: with three
    // children, 0 to 2 give a child, 3 and -1 give none.
    const TObjectRef& child =
        index >= 0 && index < static_cast<int>(children.size()) ? children[index] : none;
    return Reply(m, [&](sd_bus_message* reply) { return AppendRef(reply, child); });
}

int GetChildren(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    TServedTree& tree = Tree(userdata);
    const TTarget t = TargetOf(tree, sd_bus_message_get_path(m));
    if (!t.Found)
        return Gone(error);
    const std::vector<TObjectRef> children = ChildrenOf(tree, t.Node);
    return Reply(m, [&](sd_bus_message* reply) {
        // Once a step fails, r stays negative, the remaining children are skipped and Reply drops
        // the message unsent. With no children the array is still opened and closed, which gives a
        // valid empty list.
        int r = sd_bus_message_open_container(reply, 'a', "(so)");
        for (const TObjectRef& child : children)
            if (r >= 0)
                r = AppendRef(reply, child);
        return r < 0 ? r : sd_bus_message_close_container(reply);
    });
}

int GetIndexInParent(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    TServedTree& tree = Tree(userdata);
    const TTarget t = TargetOf(tree, sd_bus_message_get_path(m));
    if (!t.Found)
        return Gone(error);
    return sd_bus_reply_method_return(m, "i", t.Node ? tree.IndexInParent(t.Node->Id) : -1);
}

int GetRelationSet(sd_bus_message* m, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "a(ua(so))", 0);
}

std::uint32_t RoleOf(const TAccessibleNode* node) {
    return node ? atspi::RoleNumber(node->Role) : atspi::kRoleApplication;
}

int GetRole(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    const TTarget t = TargetOf(Tree(userdata), sd_bus_message_get_path(m));
    return t.Found ? sd_bus_reply_method_return(m, "u", RoleOf(t.Node)) : Gone(error);
}

int GetRoleName(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    const TTarget t = TargetOf(Tree(userdata), sd_bus_message_get_path(m));
    if (!t.Found)
        return Gone(error);
    return sd_bus_reply_method_return(m, "s", atspi::RoleName(RoleOf(t.Node)).c_str());
}

int GetState(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    const TTarget t = TargetOf(Tree(userdata), sd_bus_message_get_path(m));
    if (!t.Found)
        return Gone(error);
    // The state set travels as two 32-bit words, and both are sent even when zero, as they are for
    // the application.
    const std::array<std::uint32_t, 2> words =
        t.Node ? atspi::StateWords(t.Node->Role, t.Node->States) : std::array<std::uint32_t, 2>{};
    return sd_bus_reply_method_return(m, "au", 2, words[0], words[1]);
}

int GetAttributes(sd_bus_message* m, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "a{ss}", 0);
}

int GetApplication(sd_bus_message* m, void* userdata, sd_bus_error*) {
    return Reply(m, [&](sd_bus_message* reply) {
        return AppendRef(reply, Tree(userdata).ApplicationRef());
    });
}

int GetInterfaces(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    const TTarget t = TargetOf(Tree(userdata), sd_bus_message_get_path(m));
    if (!t.Found)
        return Gone(error);
    // This list must match the predicates given to Find in ServeObjects: a name listed without its
    // interface would send readers to calls that fail, and an interface left out would go
    // unnoticed. A clickable node whose role has text reports Accessible, Component, Action and
    // Text.
    std::vector<const char*> names{atspi::kAccessible};
    if (!t.Node) {
        names.push_back(atspi::kApplication);
    } else {
        names.push_back(atspi::kComponent);
        if (t.Node->Clickable)
            names.push_back(atspi::kAction);
        if (atspi::HasText(t.Node->Role))
            names.push_back(atspi::kText);
    }
    return Reply(m, [&](sd_bus_message* reply) {
        int r = sd_bus_message_open_container(reply, 'a', "s");
        for (const char* name : names)
            if (r >= 0)
                r = sd_bus_message_append(reply, "s", name);
        return r < 0 ? r : sd_bus_message_close_container(reply);
    });
}

// Each row pairs a D-Bus signature with a handler, and the types the handler reads and appends
// must follow its row. Property getters append to a reply sd-bus has already opened, whereas
// method handlers send their own.
const sd_bus_vtable kAccessibleTable[] = {
    SD_BUS_VTABLE_START(kOpen),
    SD_BUS_PROPERTY("Name", "s", GetName, 0, 0),
    SD_BUS_PROPERTY("Description", "s", GetDescription, 0, 0),
    SD_BUS_PROPERTY("Parent", "(so)", GetParent, 0, 0),
    SD_BUS_PROPERTY("ChildCount", "i", GetChildCount, 0, 0),
    SD_BUS_PROPERTY("Locale", "s", GetEmptyString, 0, 0),
    SD_BUS_PROPERTY("AccessibleId", "s", GetEmptyString, 0, 0),
    SD_BUS_METHOD("GetChildAtIndex", "i", "(so)", GetChildAtIndex, kOpen),
    SD_BUS_METHOD("GetChildren", "", "a(so)", GetChildren, kOpen),
    SD_BUS_METHOD("GetIndexInParent", "", "i", GetIndexInParent, kOpen),
    SD_BUS_METHOD("GetRelationSet", "", "a(ua(so))", GetRelationSet, kOpen),
    SD_BUS_METHOD("GetRole", "", "u", GetRole, kOpen),
    SD_BUS_METHOD("GetRoleName", "", "s", GetRoleName, kOpen),
    SD_BUS_METHOD("GetLocalizedRoleName", "", "s", GetRoleName, kOpen),
    SD_BUS_METHOD("GetState", "", "au", GetState, kOpen),
    SD_BUS_METHOD("GetAttributes", "", "a{ss}", GetAttributes, kOpen),
    SD_BUS_METHOD("GetApplication", "", "(so)", GetApplication, kOpen),
    SD_BUS_METHOD("GetInterfaces", "", "as", GetInterfaces, kOpen),
    SD_BUS_VTABLE_END};

// --- Application ------------------------------------------------------------------------

int GetToolkitName(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                   sd_bus_error*) {
    return sd_bus_message_append(reply, "s", "ohmerly");
}

int GetVersion(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
               sd_bus_error*) {
    return sd_bus_message_append(reply, "s", OHMERLY_VERSION);
}

int GetAtspiVersion(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                    sd_bus_error*) {
    return sd_bus_message_append(reply, "s", "2.1");
}

int GetId(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata,
          sd_bus_error*) {
    return sd_bus_message_append(reply, "i", Tree(userdata).ApplicationId);
}

int SetId(sd_bus*, const char*, const char*, const char*, sd_bus_message* value, void* userdata,
          sd_bus_error*) {
    // Reads straight into the field GetId answers from, so a value the registry writes is what
    // later reads return.
    return sd_bus_message_read(value, "i", &Tree(userdata).ApplicationId);
}

int GetLocale(sd_bus_message* m, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "s", "en");
}

int GetApplicationBusAddress(sd_bus_message* m, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "s", ""); // readers use the accessibility bus
}

const sd_bus_vtable kApplicationTable[] = {
    SD_BUS_VTABLE_START(kOpen),
    SD_BUS_PROPERTY("ToolkitName", "s", GetToolkitName, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Version", "s", GetVersion, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("AtspiVersion", "s", GetAtspiVersion, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_WRITABLE_PROPERTY("Id", "i", GetId, SetId, 0, kOpen),
    SD_BUS_METHOD("GetLocale", "u", "s", GetLocale, kOpen),
    SD_BUS_METHOD("GetApplicationBusAddress", "", "s", GetApplicationBusAddress, kOpen),
    SD_BUS_VTABLE_END};

// --- Component --------------------------------------------------------------------------

// Coordinate types: 0 the screen, 1 the window, 2 the parent. Where the host cannot tell
// where the window lies, screen coordinates are the window's.
TRect DeviceBounds(TServedTree& tree, const TAccessibleNode& node, std::uint32_t coordType) {
    TRect b = node.Bounds;
    // For type 2 an item is measured from its control, while a control keeps its window
    // coordinates, since its parent's id has a negative Control. An item with Left 30 in a control
    // at Left 10 gets 20.
    if (coordType == 2)
        if (const auto parent = tree.ParentOf(node.Id); parent && parent->Control >= 0)
            if (const TAccessibleNode* p = tree.NodeOf(*parent))
                b = {b.Left - p->Bounds.Left, b.Top - p->Bounds.Top, b.Right - p->Bounds.Left,
                     b.Bottom - p->Bounds.Top};
    // Bounds are in unscaled units, so they are multiplied by the scale, and the screen origin,
    // already in device pixels, is added as it is. With origin X 100, scale 2 and Left 10, the
    // result is 120.
    const int s = tree.Site().Scale();
    const TPoint origin = coordType == 0 ? tree.Site().ScreenOrigin().value_or(TPoint{}) : TPoint{};
    return {origin.X + b.Left * s, origin.Y + b.Top * s, origin.X + b.Right * s,
            origin.Y + b.Bottom * s};
}

// Merges two cases into null: a path that names nothing, and the application, which has no bounds,
// action or text here. Callers answer either with Gone.
const TAccessibleNode* NodeOfCall(TServedTree& tree, sd_bus_message* m) {
    const TTarget t = TargetOf(tree, sd_bus_message_get_path(m));
    return t.Node;
}

int GetExtents(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    TServedTree& tree = Tree(userdata);
    std::uint32_t coordType = 0;
    if (const int r = sd_bus_message_read(m, "u", &coordType); r < 0)
        return r;
    const TAccessibleNode* node = NodeOfCall(tree, m);
    if (!node)
        return Gone(error);
    const TRect b = DeviceBounds(tree, *node, coordType);
    return sd_bus_reply_method_return(m, "(iiii)", b.Left, b.Top, b.Width(), b.Height());
}

int GetPosition(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    TServedTree& tree = Tree(userdata);
    std::uint32_t coordType = 0;
    if (const int r = sd_bus_message_read(m, "u", &coordType); r < 0)
        return r;
    const TAccessibleNode* node = NodeOfCall(tree, m);
    if (!node)
        return Gone(error);
    const TRect b = DeviceBounds(tree, *node, coordType);
    return sd_bus_reply_method_return(m, "ii", b.Left, b.Top);
}

int GetSize(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    TServedTree& tree = Tree(userdata);
    const TAccessibleNode* node = NodeOfCall(tree, m);
    if (!node)
        return Gone(error);
    // The size is the same in each coordinate type, so window coordinates do, and the screen
    // origin need not be asked for.
    const TRect b = DeviceBounds(tree, *node, 1);
    return sd_bus_reply_method_return(m, "ii", b.Width(), b.Height());
}

// The deepest node whose bounds hold the point, in device pixels of the window.
const TAccessibleNode* Deepest(const TAccessibleNode& node, int x, int y, int scale) {
    // Takes the first showing child that holds the point and goes down into it; siblings after it
    // are not tried, even if they overlap it. A child that is not showing is passed over with its
    // whole subtree.
    for (const TAccessibleNode& child : node.Children) {
        const TRect& b = child.Bounds;
        // Right and bottom edges are outside, so touching neighbours do not both match: Left 10
        // and Right 20 at scale 2 cover x 20 to 39.
        if (child.States.Has(TState::Showing) && x >= b.Left * scale && x < b.Right * scale &&
            y >= b.Top * scale && y < b.Bottom * scale)
            return Deepest(child, x, y, scale);
    }
    return &node;
}

int Contains(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    TServedTree& tree = Tree(userdata);
    int x = 0, y = 0;
    std::uint32_t coordType = 0;
    if (const int r = sd_bus_message_read(m, "iiu", &x, &y, &coordType); r < 0)
        return r;
    const TAccessibleNode* node = NodeOfCall(tree, m);
    if (!node)
        return Gone(error);
    const TRect b = DeviceBounds(tree, *node, coordType);
    return sd_bus_reply_method_return(m, "b", b.Contains(x, y));
}

int GetAccessibleAtPoint(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    TServedTree& tree = Tree(userdata);
    int x = 0, y = 0;
    std::uint32_t coordType = 0;
    if (const int r = sd_bus_message_read(m, "iiu", &x, &y, &coordType); r < 0)
        return r;
    const TAccessibleNode* node = NodeOfCall(tree, m);
    if (!node)
        return Gone(error);
    const TRect b = DeviceBounds(tree, *node, coordType);
    TObjectRef at{tree.Bus, kNullPath};
    if (b.Contains(x, y)) {
        // Deepest compares in window pixels, so the point is moved there by way of the node's
        // corner, which is known in both systems. With the screen origin at 100, scale 2 and Left
        // 10, b.Left is 120 and window.Left 20, so x 125 becomes 25.
        const TRect window = DeviceBounds(tree, *node, 1);
        at = tree.RefOf(
            Deepest(*node, x - b.Left + window.Left, y - b.Top + window.Top, tree.Site().Scale())
                ->Id);
    }
    return Reply(m, [&](sd_bus_message* reply) { return AppendRef(reply, at); });
}

int GetLayer(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    const TAccessibleNode* node = NodeOfCall(Tree(userdata), m);
    if (!node)
        return Gone(error);
    constexpr std::uint32_t kWidget = 3, kWindow = 7;
    return sd_bus_reply_method_return(m, "u", node->Role == TRole::Window ? kWindow : kWidget);
}

int GetMdiZOrder(sd_bus_message* m, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "n", static_cast<std::int16_t>(0));
}

int GetAlpha(sd_bus_message* m, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "d", 1.0);
}

// The widget layer moves its focus only by the program's own keys.
int GrabFocus(sd_bus_message* m, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "b", false);
}

const sd_bus_vtable kComponentTable[] = {
    SD_BUS_VTABLE_START(kOpen),
    SD_BUS_METHOD("Contains", "iiu", "b", Contains, kOpen),
    SD_BUS_METHOD("GetAccessibleAtPoint", "iiu", "(so)", GetAccessibleAtPoint, kOpen),
    SD_BUS_METHOD("GetExtents", "u", "(iiii)", GetExtents, kOpen),
    SD_BUS_METHOD("GetPosition", "u", "ii", GetPosition, kOpen),
    SD_BUS_METHOD("GetSize", "", "ii", GetSize, kOpen),
    SD_BUS_METHOD("GetLayer", "", "u", GetLayer, kOpen),
    SD_BUS_METHOD("GetMDIZOrder", "", "n", GetMdiZOrder, kOpen),
    SD_BUS_METHOD("GrabFocus", "", "b", GrabFocus, kOpen),
    SD_BUS_METHOD("GetAlpha", "", "d", GetAlpha, kOpen),
    SD_BUS_VTABLE_END};

// --- Action -----------------------------------------------------------------------------

constexpr const char* kClick = "click";

int GetNActions(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                sd_bus_error*) {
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

int GetActionName(sd_bus_message* m, void*, sd_bus_error*) {
    return ActionText(m, kClick);
}

int GetKeyBinding(sd_bus_message* m, void*, sd_bus_error*) {
    return ActionText(m, "");
}

int GetActions(sd_bus_message* m, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "a(sss)", 1, kClick, kClick, "");
}

// Replies first, then acts, so that the reader hears the events the action causes after
// its answer; the host then draws the frame.
int DoAction(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    TServedTree& tree = Tree(userdata);
    int index = -1;
    if (const int r = sd_bus_message_read(m, "i", &index); r < 0)
        return r;
    const TAccessibleNode* node = NodeOfCall(tree, m);
    if (!node)
        return Gone(error);
    // Copied out because the action can change the form, and the cached tree that node points into
    // may then be dropped.
    const TNodeId id = node->Id;
    // Any index but 0 is answered with false and goes no further, unlike in ActionText, which
    // sends an error.
    const int r = sd_bus_reply_method_return(m, "b", index == 0);
    if (r < 0 || index != 0)
        return r;
    // sd_bus_reply_method_return may only queue the reply, so the flush puts it on the wire before
    // the action runs.
    sd_bus_flush(sd_bus_message_get_bus(m));
    tree.Site().DoAction(id);
    // Drops the cached tree so that the next call reads the state the action left.
    tree.Stale();
    return 1;
}

const sd_bus_vtable kActionTable[] = {
    SD_BUS_VTABLE_START(kOpen),
    SD_BUS_PROPERTY("NActions", "i", GetNActions, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_METHOD("GetDescription", "i", "s", GetActionName, kOpen),
    SD_BUS_METHOD("GetName", "i", "s", GetActionName, kOpen),
    SD_BUS_METHOD("GetLocalizedName", "i", "s", GetActionName, kOpen),
    SD_BUS_METHOD("GetKeyBinding", "i", "s", GetKeyBinding, kOpen),
    SD_BUS_METHOD("GetActions", "", "a(sss)", GetActions, kOpen),
    SD_BUS_METHOD("DoAction", "i", "b", DoAction, kOpen),
    SD_BUS_VTABLE_END};

// --- Text -------------------------------------------------------------------------------

// A label's text is its name; offsets count code points, one for each Windows-1252 byte.
const std::string* TextOfCall(TServedTree& tree, sd_bus_message* m) {
    const TAccessibleNode* node = NodeOfCall(tree, m);
    // Points into the cached node, so it must be used before anything calls Stale.
    return node ? &node->Name : nullptr;
}

// Needs Start and End in order and within the text: a Start past the end makes substr throw, and
// an End below Start turns into a huge length that takes all the rest. Slicing before converting
// keeps one byte per offset: 2 to 5 takes three bytes, however many they become in UTF-8.
std::string Utf8Range(const std::string& text, TTextRange r) {
    return Utf8FromCp1252(std::string_view(text).substr(static_cast<std::size_t>(r.Start),
                                                        static_cast<std::size_t>(r.End - r.Start)));
}

int GetCharacterCount(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply,
                      void* userdata, sd_bus_error* error) {
    const TTarget t = TargetOf(Tree(userdata), path);
    if (!t.Node)
        return Gone(error);
    // Counts the stored bytes before conversion, so it agrees with the offsets the other Text
    // calls take; the UTF-8 form can be longer.
    return sd_bus_message_append(reply, "i", static_cast<int>(t.Node->Name.size()));
}

int GetCaretOffset(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                   sd_bus_error*) {
    return sd_bus_message_append(reply, "i", 0);
}

int GetText(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    int start = 0, end = -1;
    if (const int r = sd_bus_message_read(m, "ii", &start, &end); r < 0)
        return r;
    const std::string* text = TextOfCall(Tree(userdata), m);
    if (!text)
        return Gone(error);
    return sd_bus_reply_method_return(m, "s", Utf8Range(*text, Clipped(*text, start, end)).c_str());
}

int GetCharacterAtOffset(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    int offset = 0;
    if (const int r = sd_bus_message_read(m, "i", &offset); r < 0)
        return r;
    const std::string* text = TextOfCall(Tree(userdata), m);
    if (!text)
        return Gone(error);
    // An offset outside the text gives 0 instead of an error. The byte goes through unsigned char
    // because, where char is signed, 0x80 would otherwise arrive as -128.
    const bool inside = offset >= 0 && offset < static_cast<int>(text->size());
    const auto c = inside ? static_cast<std::int32_t>(Cp1252ToUnicode(static_cast<unsigned char>(
                                (*text)[static_cast<std::size_t>(offset)])))
                          : 0;
    return sd_bus_reply_method_return(m, "i", c);
}

// One handler for two methods that differ only in how they pick the range. The function is a
// template argument because a table entry takes a plain function pointer, with no room for extra
// state.
template <TTextRange (*Range)(std::string_view, int, std::uint32_t)>
int GetRange(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    int offset = 0;
    std::uint32_t kind = 0;
    if (const int r = sd_bus_message_read(m, "iu", &offset, &kind); r < 0)
        return r;
    const std::string* text = TextOfCall(Tree(userdata), m);
    if (!text)
        return Gone(error);
    const TTextRange range = Range(*text, offset, kind);
    // Start and End are sent as code point offsets, not as byte positions in the UTF-8 string
    // beside them.
    return sd_bus_reply_method_return(m, "sii", Utf8Range(*text, range).c_str(), range.Start,
                                      range.End);
}

int GetNSelections(sd_bus_message* m, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "i", 0);
}

// Serves both GetAttributes and GetAttributeRun, whose arguments differ, so it reads none of them.
// No attributes are set, so one run covers the whole text: for a name of five letters the reply is
// an empty list, 0 and 5.
int GetAttributeRun(sd_bus_message* m, void* userdata, sd_bus_error* error) {
    const std::string* text = TextOfCall(Tree(userdata), m);
    if (!text)
        return Gone(error);
    return sd_bus_reply_method_return(m, "a{ss}ii", 0, 0, static_cast<int>(text->size()));
}

const sd_bus_vtable kTextTable[] = {
    SD_BUS_VTABLE_START(kOpen),
    SD_BUS_PROPERTY("CharacterCount", "i", GetCharacterCount, 0, 0),
    SD_BUS_PROPERTY("CaretOffset", "i", GetCaretOffset, 0, 0),
    SD_BUS_METHOD("GetText", "ii", "s", GetText, kOpen),
    SD_BUS_METHOD("GetCharacterAtOffset", "i", "i", GetCharacterAtOffset, kOpen),
    SD_BUS_METHOD("GetTextAtOffset", "iu", "sii", GetRange<RangeAtBoundary>, kOpen),
    SD_BUS_METHOD("GetStringAtOffset", "iu", "sii", GetRange<RangeAtGranularity>, kOpen),
    SD_BUS_METHOD("GetNSelections", "", "i", GetNSelections, kOpen),
    SD_BUS_METHOD("GetAttributes", "i", "a{ss}ii", GetAttributeRun, kOpen),
    SD_BUS_METHOD("GetAttributeRun", "ib", "a{ss}ii", GetAttributeRun, kOpen),
    SD_BUS_METHOD("GetDefaultAttributes", "", "a{ss}", GetAttributes, kOpen),
    SD_BUS_METHOD("GetDefaultAttributeSet", "", "a{ss}", GetAttributes, kOpen),
    SD_BUS_VTABLE_END};

// --- Cache ----------------------------------------------------------------------------

// The bridge keeps no bulk copy of the tree for readers: they ask each object in turn.
int GetItems(sd_bus_message* m, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(m, "a((so)(so)(so)iiassusau)", 0);
}

const sd_bus_vtable kCacheTable[] = {
    SD_BUS_VTABLE_START(kOpen),
    SD_BUS_METHOD("GetItems", "", "a((so)(so)(so)iiassusau)", GetItems, kOpen), SD_BUS_VTABLE_END};

// --- Which object has which interface ---------------------------------------------------

template <bool (*Has)(const TAccessibleNode* node)>
int Find(sd_bus*, const char* path, const char*, void* userdata, void** found, sd_bus_error*) {
    // Runs before the handler, and a 0 makes sd-bus treat the object as not having this interface.
    // Has is a template argument for the same reason as in GetRange: sd-bus wants a plain function
    // pointer.
    const auto object = Tree(userdata).Find(path);
    if (!object || !Has(object->Node))
        return 0;
    *found = userdata;
    // What was put in found becomes the handler's userdata. It is the tree and not the node, so
    // the handler looks the path up again and can tell the application from a missing object.
    return 1;
}

bool Any(const TAccessibleNode*) {
    return true;
}
bool IsApplication(const TAccessibleNode* node) {
    return node == nullptr;
}
bool IsNode(const TAccessibleNode* node) {
    return node != nullptr;
}
bool IsClickable(const TAccessibleNode* node) {
    return node && node->Clickable;
}
bool IsText(const TAccessibleNode* node) {
    return node && atspi::HasText(node->Role);
}

} // namespace

// sd-bus keeps the table pointers, so the tables have static storage, while this array of rows may
// be local. After a false, rows added earlier stay registered on the bus.
bool ServeObjects(sd_bus* bus, TServedTree& tree) {
    const struct {
        const char* Interface;
        const sd_bus_vtable* Table;
        sd_bus_object_find_t Find;
    } kInterfaces[] = {{atspi::kAccessible, kAccessibleTable, Find<Any>},
                       {atspi::kApplication, kApplicationTable, Find<IsApplication>},
                       {atspi::kComponent, kComponentTable, Find<IsNode>},
                       {atspi::kAction, kActionTable, Find<IsClickable>},
                       {atspi::kText, kTextTable, Find<IsText>}};
    // The null slot ties each registration to the life of the bus. A fallback table serves the
    // prefix and the paths below it, so objects need no registration as they come and go.
    for (const auto& i : kInterfaces)
        if (sd_bus_add_fallback_vtable(bus, nullptr, kObjectPrefix, i.Interface, i.Table, i.Find,
                                       &tree) < 0)
            return false;
    // The cache has a fixed path outside the prefix, so it is registered as a single object;
    // GetItems uses no userdata, hence the null.
    return sd_bus_add_object_vtable(bus, nullptr, "/org/a11y/atspi/cache", "org.a11y.atspi.Cache",
                                    kCacheTable, nullptr) >= 0;
}
