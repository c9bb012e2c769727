#pragma once
// What the controls of a form are and what they show, for readers other than the eye: a
// screen reader's bridge, and tests that read a form as a tree. Texts are Windows-1252,
// like every text the widget layer holds; a bridge converts them.
#include "gui/rect.h"

#include <cstdint>
#include <string>
#include <vector>

enum class TRole { Window, Picture, List, ListItem, PushButton, Label, StatusBar };

// One state of a node; a node's states are a set of them (TStates).
enum class TState : std::uint32_t {
    Visible = 1u << 0,   // not hidden (a hidden control stays in the tree)
    Showing = 1u << 1,   // visible, and so is everything it lies in
    Sensitive = 1u << 2, // answers input
    Focusable = 1u << 3, // the window, every list and every list item
    Focused = 1u << 4,   // holds the keyboard focus; one node at a time
    Selected = 1u << 5,  // the chosen item of its list
    Checked = 1u << 6,   // a push button whose choice is in force
    Active = 1u << 7,    // the window is the one the desktop has made active
};

class TStates {
  public:
    constexpr TStates() = default;
    constexpr TStates(TState s) : bits_(static_cast<std::uint32_t>(s)) {}
    constexpr bool Has(TState s) const { return (bits_ & static_cast<std::uint32_t>(s)) != 0; }
    constexpr TStates& Set(TState s, bool on = true) {
        const auto bit = static_cast<std::uint32_t>(s);
        bits_ = on ? bits_ | bit : bits_ & ~bit;
        return *this;
    }
    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool operator==(const TStates&) const = default;

  private:
    std::uint32_t bits_ = 0;
};

// An item of a list control: a swatch of a chart.
struct TAccessibleItem {
    std::string Name;        // "Red"
    std::string Description; // what the item means there: "2", "X 100", "\xB1 5%"
    TRect Bounds;            // in the control's own logical pixels
    bool operator==(const TAccessibleItem&) const = default;
};

// What a control says about itself. The form's OnDescribe brings it up to date whenever the
// tree is read; every member has a default, so designated initializers may leave any out.
struct TAccessibility {
    TRole Role = TRole::Picture;
    bool InTree = true; // false for controls that only store pictures for others
    std::string Name{};
    std::string Description{};
    bool Clickable = false; // offers the action "click"
    bool Checked = false;
    std::vector<TAccessibleItem> Items{}; // for a list: the items it shows, top to bottom
    int SelectedItem = -1;                // index into Items; -1: none
    // For a text (a label, a status bar), whose text is its name: where each character of
    // it was drawn, in the control's own logical pixels; none where it draws no text.
    std::vector<TRect> Glyphs{};
    bool operator==(const TAccessibility&) const = default;
};

// Which node of a form's tree: the window itself, a control, or an item of a list control.
struct TNodeId {
    int Control = -1; // index of the control in creation order; -1: the window
    int Item = -1;    // index into the control's Items; -1: the control itself
    bool operator==(const TNodeId&) const = default;
    auto operator<=>(const TNodeId&) const = default;
};

// A node of the tree: the window, its controls in the tree (creation order), and the
// items of each list. Exactly one node of a tree is Focused.
struct TAccessibleNode {
    TNodeId Id;
    TRole Role = TRole::Window;
    std::string Name;
    std::string Description;
    TStates States;
    TRect Bounds; // in the window's client, logical pixels
    bool Clickable = false;
    std::vector<TAccessibleNode> Children;
    std::vector<TRect> Glyphs{}; // of its text, as TAccessibility has them, in the client's
    bool operator==(const TAccessibleNode&) const = default;
};

// Told by a form what changed in its tree since it last told (or since the listener was
// attached, TForm::AddListener), after each frame (TForm::TakeFrame). Node by node in tree
// order (the window, then each control followed by its items), each node's changes in the
// order of the functions below, and the focus last, so that the node it lands on is
// already current. A node stays the same node while it keeps its id and its bounds (item
// i of a list that now shows another item in the same place); one whose bounds changed
// is a new node, as is one that was not there before: neither is told changes of its own,
// its parent's children changed. A listener is neither attached nor detached while being
// told.
class TAccessibleListener {
  public:
    virtual ~TAccessibleListener() = default;
    // `parent` now has other children than before (a list shows more, fewer or other
    // items); those that stay the same nodes are told their own changes.
    virtual void ChildrenChanged(TNodeId parent) = 0;
    virtual void NameChanged(TNodeId node, const std::string& before, const std::string& after) = 0;
    virtual void DescriptionChanged(TNodeId node, const std::string& before,
                                    const std::string& after) = 0;
    // Also when a control shows or hides (Visible, Showing), for it and for its items.
    virtual void StatesChanged(TNodeId node, TStates before, TStates after) = 0;
    // The keyboard focus moved to `to` from `from` (the window: TNodeId{}), also when `to`
    // has the id of `from` but is a new node, or lies in a list that took another name (it
    // shows other things); the nodes that stay have been told their Focused state already.
    virtual void FocusMoved(TNodeId from, TNodeId to) = 0;
};
