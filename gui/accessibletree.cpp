#include "gui/accessibletree.h"

#include "gui/form.h"
#include "gui/image.h"

#include <algorithm>

namespace {

TRect Offset(const TRect& r, int dx, int dy) {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// Visible and Showing as the control is; the layer never disables a control.
TStates ControlStates(const TImage& control) {
    return TStates(TState::Sensitive)
        .Set(TState::Visible, control.Visible())
        .Set(TState::Showing, control.Visible());
}

TAccessibleNode ControlNode(const TImage& control, int index) {
    const TAccessibility& a = control.Accessibility;
    const TRect b = control.BoundsRect();
    TAccessibleNode node{{index, -1}, a.Role,      a.Name, a.Description, ControlStates(control),
                         b,           a.Clickable, {}};
    node.States.Set(TState::Checked, a.Checked).Set(TState::Focusable, a.Role == TRole::List);
    for (const TRect& glyph : a.Glyphs)
        node.Glyphs.push_back(Offset(glyph, b.Left, b.Top));
    for (int i = 0; i < static_cast<int>(a.Items.size()); ++i) {
        const TAccessibleItem& item = a.Items[static_cast<std::size_t>(i)];
        TAccessibleNode child{{index, i},
                              TRole::ListItem,
                              item.Name,
                              item.Description,
                              ControlStates(control),
                              Offset(item.Bounds, b.Left, b.Top),
                              control.OnItemAction != nullptr,
                              {}};
        child.States.Set(TState::Focusable).Set(TState::Selected, i == a.SelectedItem);
        node.Children.push_back(std::move(child));
    }
    return node;
}

TAccessibleNode* Find(TAccessibleNode& node, TNodeId id) {
    if (node.Id == id)
        return &node;
    for (TAccessibleNode& child : node.Children)
        if (TAccessibleNode* found = Find(child, id))
            return found;
    return nullptr;
}

// The focus is where the form says, if that node is in the tree, showing and focusable;
// anywhere else, the window holds it.
void MarkFocus(TAccessibleNode& root, TNodeId focus) {
    TAccessibleNode* node = Find(root, focus);
    if (!node || !node->States.Has(TState::Showing) || !node->States.Has(TState::Focusable))
        node = &root;
    node->States.Set(TState::Focused);
}

// The focused node, and the node it lies in (none for the window).
struct TFocused {
    const TAccessibleNode* Node = nullptr;
    const TAccessibleNode* Parent = nullptr;
};

TFocused Focused(const TAccessibleNode& node, const TAccessibleNode* parent = nullptr) {
    if (node.States.Has(TState::Focused))
        return {&node, parent};
    for (const TAccessibleNode& child : node.Children)
        if (const TFocused focused = Focused(child, &node); focused.Node)
            return focused;
    return {};
}

// A node stays the same node while it keeps its id and its place.
bool Same(const TAccessibleNode& a, const TAccessibleNode& b) {
    return a.Id == b.Id && a.Bounds == b.Bounds;
}

bool SameChildren(const TAccessibleNode& a, const TAccessibleNode& b) {
    return std::equal(a.Children.begin(), a.Children.end(), b.Children.begin(), b.Children.end(),
                      Same);
}

// Tells what changed on `after`, the same node as `before`, then on its children that are
// the same nodes; children are in the order of their ids in both trees.
void TellNode(const TAccessibleNode& before, const TAccessibleNode& after,
              TAccessibleListener& listener) {
    if (!SameChildren(before, after))
        listener.ChildrenChanged(after.Id);
    if (before.Name != after.Name)
        listener.NameChanged(after.Id, before.Name, after.Name);
    if (before.Description != after.Description)
        listener.DescriptionChanged(after.Id, before.Description, after.Description);
    if (!(before.States == after.States))
        listener.StatesChanged(after.Id, before.States, after.States);
    auto was = before.Children.begin();
    for (const TAccessibleNode& child : after.Children) {
        while (was != before.Children.end() && was->Id < child.Id)
            ++was;
        if (was != before.Children.end() && Same(*was, child))
            TellNode(*was, child, listener); // a new node is read anew, not told
    }
}

} // namespace

TAccessibleNode BuildAccessibleTree(const TForm& form, const std::vector<TImage*>& controls) {
    TAccessibleNode root{{},           TRole::Window,
                         form.Caption, form.Description,
                         {},           {0, 0, form.ClientWidth(), form.ClientHeight()},
                         false,        {}};
    root.States.Set(TState::Visible)
        .Set(TState::Showing)
        .Set(TState::Sensitive)
        .Set(TState::Focusable)
        .Set(TState::Active, form.Active());
    for (int i = 0; i < static_cast<int>(controls.size()); ++i)
        if (controls[static_cast<std::size_t>(i)]->Accessibility.InTree)
            root.Children.push_back(ControlNode(*controls[static_cast<std::size_t>(i)], i));
    MarkFocus(root, form.Focus());
    return root;
}

void TellChanges(const TAccessibleNode& before, const TAccessibleNode& after,
                 TAccessibleListener& listener) {
    TellNode(before, after, listener);
    const TFocused from = Focused(before);
    const TFocused to = Focused(after);
    // An item whose list took another name is in another list for the reader.
    const bool otherList = from.Parent && to.Parent && from.Parent->Name != to.Parent->Name;
    if (from.Node && to.Node && (!Same(*from.Node, *to.Node) || otherList))
        listener.FocusMoved(from.Node->Id, to.Node->Id);
}
