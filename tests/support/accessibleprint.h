#pragma once
// How GoogleTest prints the nodes of a form's tree in a failure message: ids as
// "control,item", states by name, a node with its children indented below it.
#include "gui/accessible.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

inline std::string Text(TNodeId id) {
    return std::to_string(id.Control) + "," + std::to_string(id.Item);
}

// Each state that differs, "+Name" where `after` has it and "-Name" where `before` had it,
// each after a blank; for a node's own states, from TStates{}.
inline std::string Difference(TStates before, TStates after) {
    const std::pair<TState, const char*> names[] = {
        {TState::Visible, "Visible"},     {TState::Showing, "Showing"},
        {TState::Sensitive, "Sensitive"}, {TState::Focusable, "Focusable"},
        {TState::Focused, "Focused"},     {TState::Selected, "Selected"},
        {TState::Checked, "Checked"},     {TState::Active, "Active"},
    };
    std::string text;
    for (const auto& [state, name] : names)
        if (before.Has(state) != after.Has(state))
            text += std::string(after.Has(state) ? " +" : " -") + name;
    return text;
}

inline void PrintTo(const TNodeId& id, std::ostream* os) {
    *os << Text(id);
}

inline void PrintTo(const TAccessibleNode& node, std::ostream* os, std::size_t depth = 0) {
    const TRect& b = node.Bounds;
    *os << "\n"
        << std::string(2 * depth, ' ') << Text(node.Id) << " role " << static_cast<int>(node.Role)
        << " \"" << node.Name << "\" \"" << node.Description << "\"" << Difference({}, node.States)
        << (node.Clickable ? " clickable" : "") << " (" << b.Left << "," << b.Top << ")-("
        << b.Right << "," << b.Bottom << ")";
    for (const TAccessibleNode& child : node.Children)
        PrintTo(child, os, depth + 1);
}
