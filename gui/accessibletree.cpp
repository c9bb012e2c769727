#include "gui/accessibletree.h"

#include "gui/form.h"
#include "gui/image.h"

#include <map>

namespace {

TRect Offset(const TRect& r, int dx, int dy) {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

TAccessibleNode ControlNode(const TImage& control, int index, TNodeId focus) {
    const TAccessibility& a = control.Accessibility;
    TAccessibleNode node{{index, -1},          a.Role,      a.Name, a.Description, {},
                         control.BoundsRect(), a.Clickable, {}};
    node.States.Set(TState::Visible, control.Visible())
        .Set(TState::Showing, control.Visible())
        .Set(TState::Sensitive)
        .Set(TState::Checked, a.Checked);
    for (int i = 0; i < static_cast<int>(a.Items.size()); ++i) {
        const TAccessibleItem& item = a.Items[static_cast<std::size_t>(i)];
        const TRect b = control.BoundsRect();
        TAccessibleNode child{{index, i},
                              TRole::ListItem,
                              item.Name,
                              item.Description,
                              {},
                              Offset(item.Bounds, b.Left, b.Top),
                              control.OnItemAction != nullptr,
                              {}};
        child.States.Set(TState::Visible, control.Visible())
            .Set(TState::Showing, control.Visible())
            .Set(TState::Sensitive)
            .Set(TState::Focusable)
            .Set(TState::Selected, i == a.SelectedItem)
            .Set(TState::Focused, child.Id == focus);
        node.Children.push_back(std::move(child));
    }
    return node;
}

void Index(const TAccessibleNode& node, std::map<TNodeId, const TAccessibleNode*>& nodes) {
    nodes[node.Id] = &node;
    for (const TAccessibleNode& child : node.Children)
        Index(child, nodes);
}

TNodeId FocusOf(const std::map<TNodeId, const TAccessibleNode*>& nodes) {
    for (const auto& [id, node] : nodes)
        if (node->States.Has(TState::Focused))
            return id;
    return {};
}

} // namespace

TAccessibleNode BuildAccessibleTree(const TForm& form, const std::vector<TImage*>& controls) {
    TAccessibleNode root{{},           TRole::Window,
                         form.Caption, {},
                         {},           {0, 0, form.ClientWidth(), form.ClientHeight()},
                         false,        {}};
    root.States.Set(TState::Visible)
        .Set(TState::Showing)
        .Set(TState::Sensitive)
        .Set(TState::Focusable)
        .Set(TState::Active, form.Active())
        .Set(TState::Focused, form.Focus() == TNodeId{});
    for (int i = 0; i < static_cast<int>(controls.size()); ++i)
        if (controls[static_cast<std::size_t>(i)]->Accessibility.InTree)
            root.Children.push_back(
                ControlNode(*controls[static_cast<std::size_t>(i)], i, form.Focus()));
    return root;
}

void TellChanges(const TAccessibleNode& before, const TAccessibleNode& after,
                 TAccessibleListener& listener) {
    std::map<TNodeId, const TAccessibleNode*> was, is;
    Index(before, was);
    Index(after, is);
    if (const TNodeId from = FocusOf(was), to = FocusOf(is); !(from == to))
        listener.FocusMoved(from, to);
    for (const auto& [id, node] : is) {
        const auto old = was.find(id);
        if (old == was.end())
            continue;
        const TAccessibleNode& o = *old->second;
        if (o.Children.size() != node->Children.size())
            listener.ChildrenChanged(id);
        if (o.Name != node->Name)
            listener.NameChanged(id, o.Name, node->Name);
        if (o.Description != node->Description)
            listener.DescriptionChanged(id, o.Description, node->Description);
        if (!(o.States == node->States))
            listener.StatesChanged(id, o.States, node->States);
    }
}
