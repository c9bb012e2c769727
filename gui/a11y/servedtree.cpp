/*
 * Maps between bus paths, node ids and the nodes of the form's tree. PathOf writes a path from an
 * id, and ObjectNameOf reads it back by the same grammar; neither touches the tree. Find then
 * looks the id up through NodeOf. Window fetches the tree on first use and keeps it until Stale,
 * so node pointers from NodeOf and Find last no longer than that.
 */
#include "gui/a11y/servedtree.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::string_view kWindowName = "window";
constexpr std::string_view kApplicationName = "root";

// A number as PathOf writes one: digits, no leading zero but in "0", no larger than INT_MAX.
// Takes it off the front of `text`.
std::optional<int> TakeNumber(std::string_view& text) {
    std::size_t n = 0;
    long long value = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
        value = value * 10 + (text[n] - '0');
        // Tested at every digit, so that the long long cannot overflow however many digits follow.
        if (value > INT_MAX)
            return std::nullopt;
        ++n;
    }
    // Refusing leading zeros leaves each node a single path: "c7" names control 7, "c07" nothing.
    if (n == 0 || (n > 1 && text[0] == '0'))
        return std::nullopt;
    text.remove_prefix(n);
    return static_cast<int>(value);
}

} // namespace

std::optional<TObjectName> ObjectNameOf(std::string_view path) {
    const std::string_view prefix = kObjectPrefix;
    // The size test comes first, as it makes the index of the slash valid.
    if (path.size() <= prefix.size() || path.substr(0, prefix.size()) != prefix ||
        path[prefix.size()] != '/')
        return std::nullopt;
    std::string_view name = path.substr(prefix.size() + 1);
    if (name == kApplicationName)
        return TObjectName{true, {}};
    if (name == kWindowName)
        return TObjectName{false, {}};
    if (name.empty() || name[0] != 'c')
        return std::nullopt;
    name.remove_prefix(1);
    const auto control = TakeNumber(name);
    if (!control)
        return std::nullopt;
    // Item -1 means the control itself: "c3" gives {3, -1}, while "c3_0" gives {3, 0}.
    if (name.empty())
        return TObjectName{false, {*control, -1}};
    if (name[0] != '_')
        return std::nullopt;
    name.remove_prefix(1);
    const auto item = TakeNumber(name);
    // Anything left after the item, as in "c3_4x", makes the path name nothing.
    if (!item || !name.empty())
        return std::nullopt;
    return TObjectName{false, {*control, *item}};
}

const TAccessibleNode& TServedTree::Window() {
    if (!tree_)
        tree_ = site_.Tree();
    return *tree_;
}

// Paths below the prefix: "root", "window", "c<control>" and "c<control>_<item>".
std::string TServedTree::PathOf(TNodeId id) const {
    if (id.Control < 0)
        return std::string(kObjectPrefix) + "/" + std::string(kWindowName);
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
    for (const TAccessibleNode& control : window.Children) {
        if (control.Id.Control != id.Control)
            continue;
        if (id.Item < 0)
            return &control;
        // Controls are matched by id, but items by position: with 3 items, item 2 is the last and
        // item 3 gives null.
        return id.Item < static_cast<int>(control.Children.size())
                   ? &control.Children[static_cast<std::size_t>(id.Item)]
                   : nullptr;
    }
    return nullptr;
}

std::optional<TServedTree::TObject> TServedTree::Find(const char* path) {
    const auto name = ObjectNameOf(path);
    if (!name)
        return std::nullopt;
    if (name->Application)
        return TObject{nullptr};
    const TAccessibleNode* node = NodeOf(name->Node);
    if (!node)
        return std::nullopt;
    return TObject{node};
}

std::optional<TNodeId> TServedTree::ParentOf(TNodeId id) const {
    if (id.Control < 0)
        return std::nullopt;
    // A default TNodeId names the window, which holds the controls; an item's parent is its
    // control.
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
    // The control is not in the tree as it is now.
    return -1;
}
