/*
 * Maps object paths to nodes of the form's tree and back. Window fetches the tree from the site on
 * first need and keeps it until Stale, so node pointers from NodeOf and Find last no longer than
 * that. Find splits a path into control and item numbers and has NodeOf look them up.
 */
#include "gui/a11y/servedtree.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kWindowPath = "/org/a11y/atspi/accessible/window";

} // namespace

const TAccessibleNode& TServedTree::Window() {
    if (!tree_)
        tree_ = site_.Tree();
    return *tree_;
}

// Paths below the prefix: "root", "window", "c<control>" and "c<control>_<item>".
std::string TServedTree::PathOf(TNodeId id) const {
    if (id.Control < 0)
        return kWindowPath;
    char name[48];
    if (id.Item < 0)
        std::snprintf(name, sizeof name, "/c%d", id.Control);
    else
        std::snprintf(name, sizeof name, "/c%d_%d", id.Control, id.Item);
    return kObjectPrefix + std::string(name);
}

const TAccessibleNode* TServedTree::NodeOf(TNodeId id) {
    const TAccessibleNode& window = Window();
    if (id.Control < 0)
        return &window;
    // Controls are matched by their number, which need not be their position; items are taken by
    // position.
    for (const TAccessibleNode& control : window.Children) {
        if (control.Id.Control != id.Control)
            continue;
        if (id.Item < 0)
            return &control;
        return id.Item < static_cast<int>(control.Children.size())
                   ? &control.Children[static_cast<std::size_t>(id.Item)]
                   : nullptr;
    }
    return nullptr;
}

std::optional<TServedTree::TObject> TServedTree::Find(const char* path) {
    if (std::strcmp(path, kApplicationPath) == 0)
        return TObject{nullptr};
    if (std::strcmp(path, kWindowPath) == 0)
        return TObject{&Window()};
    const std::size_t prefix = std::strlen(kObjectPrefix);
    if (std::strncmp(path, kObjectPrefix, prefix) != 0)
        return std::nullopt;
    int control = -1, item = -1, end = 0;
    const char* rest = path + prefix;
    TNodeId id;
    // %n stores how far the scan got, so trailing characters are refused: "/c12_3" ends at 6 and
    // matches, while "/c12_" fails both forms, as the second stops at the underscore.
    if (std::sscanf(rest, "/c%d_%d%n", &control, &item, &end) == 2 && rest[end] == '\0' &&
        item >= 0)
        id = {control, item};
    else if (std::sscanf(rest, "/c%d%n", &control, &end) == 1 && rest[end] == '\0')
        id = {control, -1};
    else
        return std::nullopt;
    if (control < 0)
        return std::nullopt;
    const TAccessibleNode* node = NodeOf(id);
    if (!node)
        return std::nullopt;
    return TObject{node};
}

std::optional<TNodeId> TServedTree::ParentOf(TNodeId id) const {
    if (id.Control < 0)
        return std::nullopt;
    // A default TNodeId has a negative Control and so names the window.
    return id.Item < 0 ? TNodeId{} : TNodeId{id.Control, -1};
}

int TServedTree::IndexInParent(TNodeId id) {
    if (id.Control < 0)
        return 0;
    if (id.Item >= 0)
        return id.Item;
    const auto& controls = Window().Children;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].Id.Control == id.Control)
            return static_cast<int>(i);
    // No control with that number is in the tree now.
    return -1;
}
