/*
 * Registers the bridge's interfaces and decides, call by call, whether the object at a path has
 * the one asked for. ServeObjects adds a fallback table per interface below the common prefix,
 * each with a Find whose predicate tests the node. sd-bus runs Find before the handler, which
 * relies on the Called it leaves in the tree.
 */
#include "gui/a11y/objects.h"

#include "gui/a11y/atspi.h"
#include "gui/a11y/call.h"

namespace {

// Finds the object a call's path names, once for the call, if it has the interface: the
// handlers then take it from the tree (TServedTree::Called).
template <bool (*Has)(const TAccessibleNode* node)>
int Find(sd_bus*, const char* path, const char*, void* userdata, void** found, sd_bus_error*) {
    auto& tree = *static_cast<TServedTree*>(userdata);
    const auto object = tree.Find(path);
    // A null node is the application, so each predicate must cope with null. Returning 0 tells
    // sd-bus that this path lacks the interface.
    if (!object || !Has(object->Node))
        return 0;
    tree.Called = *object;
    *found = userdata;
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

bool ServeObjects(sd_bus* bus, TServedTree& tree) {
    const struct {
        const char* Interface;
        const sd_bus_vtable* Table;
        sd_bus_object_find_t Find;
    } kInterfaces[] = {{atspi::kAccessible, atspi::kAccessibleTable, Find<Any>},
                       {atspi::kApplication, atspi::kApplicationTable, Find<IsApplication>},
                       {atspi::kComponent, atspi::kComponentTable, Find<IsNode>},
                       {atspi::kAction, atspi::kActionTable, Find<IsClickable>},
                       {atspi::kText, atspi::kTextTable, Find<IsText>}};
    // With a null slot each table stays until the bus goes, also when a later one is refused.
    for (const auto& i : kInterfaces)
        if (sd_bus_add_fallback_vtable(bus, nullptr, kObjectPrefix, i.Interface, i.Table, i.Find,
                                       &tree) < 0)
            return false;
    return sd_bus_add_object_vtable(bus, nullptr, kCachePath, "org.a11y.atspi.Cache",
                                    atspi::kCacheTable, nullptr) >= 0;
}
