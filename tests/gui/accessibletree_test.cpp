// A form read as a tree, and what its listeners are told, on a small fixture whose controls
// describe themselves from the fixture's state when the tree is read.
#include "gui/accessibletree.h"
#include "gui/form.h"
#include "gui/image.h"
#include "tests/support/accessibleprint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A list of swatches 15 pixels high, a push button, a store that is not in the tree and a
// picture, in that order of creation; the store comes between the button and the picture.
struct TTreeFixture : TForm {
    TTreeFixture() : TForm(100, 80) {
        Caption = "TTreeFixture";
        OnDescribe = [this] {
            ++describes;
            list.Accessibility = {.Role = TRole::List, .Name = listName, .SelectedItem = selected};
            for (const auto& [colour, row] : colours)
                list.Accessibility.Items.push_back(
                    {colour, std::to_string(row), {0, 15 * row, 15, 15 * row + 15}});
            button.Accessibility = {
                .Role = TRole::PushButton, .Name = "Go", .Clickable = true, .Checked = pressed};
            store.Accessibility.InTree = false;
            picture.Accessibility = {
                .Role = TRole::Picture, .Name = pictureName, .Description = pictureDescription};
        };
        list.OnItemAction = [this](int item) { log.push_back("item " + std::to_string(item)); };
        button.OnClick = [this] { log.push_back("click button"); };
        store.OnClick = [this] { log.push_back("click store"); };
        picture.OnClick = [this] { log.push_back("click picture"); };
    }

    TImage list{*this, 10, 10, 15, 45};
    TImage button{*this, 40, 10, 30, 20};
    TImage store{*this, 0, 0, 5, 5};
    TImage picture{*this, 40, 40, 20, 20};

    // What the controls say, as the program's state.
    std::vector<std::pair<std::string, int>> colours{
        {"Red", 0}, {"Green", 1}, {"Blue", 2}}; // by row
    std::string listName = "Colours";
    int selected = 1;
    bool pressed = false;
    std::string pictureName = "Brown Red";
    std::string pictureDescription;

    int describes = 0;
    Log log;
};

constexpr TNodeId kWindow{};
constexpr TNodeId kList{0, -1}, kButton{1, -1}, kStore{2, -1}, kPicture{3, -1};
constexpr TNodeId Item(int i) {
    return {0, i};
}

TStates States(std::initializer_list<TState> states) {
    TStates s;
    for (TState state : states)
        s.Set(state);
    return s;
}

struct TRecorder : TAccessibleListener {
    void ChildrenChanged(TNodeId parent) override { log.push_back("children " + Text(parent)); }
    void NameChanged(TNodeId node, const std::string& before, const std::string& after) override {
        log.push_back("name " + Text(node) + " " + before + " > " + after);
    }
    void DescriptionChanged(TNodeId node, const std::string& before,
                            const std::string& after) override {
        log.push_back("description " + Text(node) + " " + before + " > " + after);
    }
    void StatesChanged(TNodeId node, TStates before, TStates after) override {
        log.push_back("states " + Text(node) + Difference(before, after));
    }
    void FocusMoved(TNodeId from, TNodeId to) override {
        log.push_back("focus " + Text(from) + " > " + Text(to));
    }
    Log log;
};

// The nodes of a tree that hold the focus.
void CollectFocused(const TAccessibleNode& node, std::vector<TNodeId>& focused) {
    if (node.States.Has(TState::Focused))
        focused.push_back(node.Id);
    for (const TAccessibleNode& child : node.Children)
        CollectFocused(child, focused);
}

TEST(AccessibleTree, IsTheWindowWithItsControlsInTheTreeAndTheItemsOfItsList) {
    TTreeFixture f;
    f.SetActive(true);
    const TStates shown = States({TState::Visible, TState::Showing, TState::Sensitive});
    const TStates item = TStates(shown).Set(TState::Focusable);
    const TAccessibleNode expected{
        kWindow,
        TRole::Window,
        "TTreeFixture",
        {},
        TStates(item).Set(TState::Focused).Set(TState::Active),
        {0, 0, 100, 80},
        false,
        {{kList,
          TRole::List,
          "Colours",
          {},
          item,
          {10, 10, 25, 55},
          false,
          {{Item(0), TRole::ListItem, "Red", "0", item, {10, 10, 25, 25}, true, {}},
           {Item(1),
            TRole::ListItem,
            "Green",
            "1",
            TStates(item).Set(TState::Selected),
            {10, 25, 25, 40},
            true,
            {}},
           {Item(2), TRole::ListItem, "Blue", "2", item, {10, 40, 25, 55}, true, {}}}},
         {kButton, TRole::PushButton, "Go", {}, shown, {40, 10, 70, 30}, true, {}},
         {kPicture, TRole::Picture, "Brown Red", {}, shown, {40, 40, 60, 60}, false, {}}}};
    EXPECT_EQ(f.AccessibleTree(), expected);
    EXPECT_EQ(f.describes, 1);
}

TEST(AccessibleTree, AHiddenControlStaysInTheTreeNeitherVisibleNorShowingNorItsItems) {
    TTreeFixture f;
    f.list.SetVisible(false);
    f.pressed = true;
    const TAccessibleNode tree = f.AccessibleTree();
    ASSERT_EQ(tree.Children.size(), 3u);
    const TAccessibleNode& list = tree.Children[0];
    EXPECT_EQ(Difference(States({TState::Visible, TState::Showing}), list.States),
              " -Visible -Showing +Sensitive +Focusable");
    for (const TAccessibleNode& item : list.Children)
        EXPECT_FALSE(item.States.Has(TState::Visible) || item.States.Has(TState::Showing));
    EXPECT_TRUE(tree.Children[1].States.Has(TState::Checked));
    EXPECT_FALSE(tree.States.Has(TState::Active));
}

// Exactly one node holds the focus: the one the form names where it can, else the window.
TEST(AccessibleTree, OneNodeHoldsTheFocus) {
    const struct {
        const char* name;
        std::function<void(TTreeFixture&)> focus;
        TNodeId focused;
    } cases[] = {
        {"nothing asked", [](TTreeFixture&) {}, kWindow},
        {"an item", [](TTreeFixture& f) { f.FocusItem(f.list, 2); }, Item(2)},
        {"the list itself", [](TTreeFixture& f) { f.FocusItem(f.list, -1); }, kList},
        {"back to the window",
         [](TTreeFixture& f) {
             f.FocusItem(f.list, 2);
             f.FocusWindow();
         },
         kWindow},
        {"an item the list lacks", [](TTreeFixture& f) { f.FocusItem(f.list, 3); }, kWindow},
        {"an item that went",
         [](TTreeFixture& f) {
             f.FocusItem(f.list, 2);
             f.colours.pop_back();
         },
         kWindow},
        {"a control that takes no focus", [](TTreeFixture& f) { f.FocusItem(f.button, -1); },
         kWindow},
        {"a control not in the tree", [](TTreeFixture& f) { f.FocusItem(f.store, -1); }, kWindow},
        {"an item of a hidden list",
         [](TTreeFixture& f) {
             f.FocusItem(f.list, 0);
             f.list.SetVisible(false);
         },
         kWindow},
    };
    for (const auto& c : cases) {
        TTreeFixture f;
        c.focus(f);
        std::vector<TNodeId> focused;
        CollectFocused(f.AccessibleTree(), focused);
        EXPECT_EQ(focused, std::vector<TNodeId>{c.focused}) << c.name;
    }
}

// What each change since the listener was attached is told as, after the next frame.
TEST(AccessibleListener, IsToldEachChangeInTreeOrderWithTheFocusLast) {
    const auto none = [](TTreeFixture&) {};
    const struct {
        const char* name;
        std::function<void(TTreeFixture&)> before; // before the listener is attached
        std::function<void(TTreeFixture&)> change;
        Log told;
    } cases[] = {
        {"nothing", none, none, {}},
        {"a name",
         none,
         [](TTreeFixture& f) { f.pictureName = "Brown Black"; },
         {"name 3,-1 Brown Red > Brown Black"}},
        {"a description",
         none,
         [](TTreeFixture& f) { f.pictureDescription = "fresh"; },
         {"description 3,-1  > fresh"}},
        {"a check", none, [](TTreeFixture& f) { f.pressed = true; }, {"states 1,-1 +Checked"}},
        {"the selection",
         none,
         [](TTreeFixture& f) { f.selected = 0; },
         {"states 0,0 +Selected", "states 0,1 -Selected"}},
        {"activation", none, [](TTreeFixture& f) { f.SetActive(true); }, {"states -1,-1 +Active"}},
        {"a control hides",
         none,
         [](TTreeFixture& f) { f.picture.SetVisible(false); },
         {"states 3,-1 -Visible -Showing"}},
        {"a list hides with its items",
         none,
         [](TTreeFixture& f) { f.list.SetVisible(false); },
         {"states 0,-1 -Visible -Showing", "states 0,0 -Visible -Showing",
          "states 0,1 -Visible -Showing", "states 0,2 -Visible -Showing"}},
        {"an item more",
         none,
         [](TTreeFixture& f) { f.colours.emplace_back("Gold", 3); },
         {"children 0,-1"}},
        {"another colour in the same place",
         none,
         [](TTreeFixture& f) { f.colours[1].first = "Gold"; },
         {"name 0,1 Green > Gold"}},
        {"an item in another place, a new node",
         none,
         [](TTreeFixture& f) {
             f.colours[2] = {"Gold", 3};
         },
         {"children 0,-1"}},
        {"the focused item in another place",
         [](TTreeFixture& f) { f.FocusItem(f.list, 2); },
         [](TTreeFixture& f) {
             f.colours[2] = {"Gold", 3};
         },
         {"children 0,-1", "focus 0,2 > 0,2"}},
        {"the focused item's list takes another name: the reader hears the new list",
         [](TTreeFixture& f) { f.FocusItem(f.list, 1); },
         [](TTreeFixture& f) { f.listName = "Tints"; },
         {"name 0,-1 Colours > Tints", "focus 0,1 > 0,1"}},
        {"another name for the list of an item without the focus",
         none,
         [](TTreeFixture& f) { f.listName = "Tints"; },
         {"name 0,-1 Colours > Tints"}},
        {"the focus onto an item",
         none,
         [](TTreeFixture& f) { f.FocusItem(f.list, 1); },
         {"states -1,-1 -Focused", "states 0,1 +Focused", "focus -1,-1 > 0,1"}},
        {"fewer items, the focused one among them",
         [](TTreeFixture& f) { f.FocusItem(f.list, 2); },
         [](TTreeFixture& f) { f.colours.pop_back(); },
         {"states -1,-1 +Focused", "children 0,-1", "focus 0,2 > -1,-1"}},
        {"the focus and the selection within the list",
         [](TTreeFixture& f) { f.FocusItem(f.list, 1); },
         [](TTreeFixture& f) {
             f.FocusItem(f.list, 0);
             f.selected = 0;
         },
         {"states 0,0 +Focused +Selected", "states 0,1 -Focused -Selected", "focus 0,1 > 0,0"}},
        {"a control hides with the focus on its item",
         [](TTreeFixture& f) { f.FocusItem(f.list, 0); },
         [](TTreeFixture& f) { f.list.SetVisible(false); },
         {"states -1,-1 +Focused", "states 0,-1 -Visible -Showing",
          "states 0,0 -Visible -Showing -Focused", "states 0,1 -Visible -Showing",
          "states 0,2 -Visible -Showing", "focus 0,0 > -1,-1"}},
    };
    for (const auto& c : cases) {
        TTreeFixture f;
        c.before(f);
        TRecorder recorder;
        f.AddListener(recorder);
        c.change(f);
        EXPECT_EQ(recorder.log, Log{}) << c.name << ": nothing is told before the frame";
        f.TakeFrame();
        EXPECT_EQ(recorder.log, c.told) << c.name;
        recorder.log.clear();
        f.TakeFrame();
        EXPECT_EQ(recorder.log, Log{}) << c.name << ": each change is told once";
    }
}

// While no listener is attached, a frame reads nothing; each attached one is told, and a
// detached one no more.
TEST(AccessibleListener, OnlyAttachedListenersCostAnythingAndAreTold) {
    TTreeFixture f;
    f.TakeFrame();
    f.pictureName = "Red";
    f.TakeFrame();
    EXPECT_EQ(f.describes, 0);
    TRecorder first, second;
    f.AddListener(first);
    f.AddListener(second);
    f.pressed = true;
    f.TakeFrame();
    f.RemoveListener(first);
    f.pictureName = "Gold";
    f.TakeFrame();
    EXPECT_EQ(first.log, (Log{"states 1,-1 +Checked"}));
    EXPECT_EQ(second.log, (Log{"states 1,-1 +Checked", "name 3,-1 Red > Gold"}));
    f.RemoveListener(second);
    const int describes = f.describes;
    f.pressed = false;
    f.TakeFrame();
    EXPECT_EQ(f.describes, describes);
    f.AddListener(first); // told from the tree as it is now, not as the last frame had it
    f.TakeFrame();
    EXPECT_EQ(first.log, (Log{"states 1,-1 +Checked"}));
}

// An action runs on the tree as the state describes it now, read or not.
TEST(AccessibleAction, RunsTheClickOrTheItemActionOfANodeThatOffersOne) {
    const struct {
        const char* name;
        TNodeId node;
        std::function<void(TTreeFixture&)> before;
        Log log;
    } cases[] = {
        {"a button", kButton, [](TTreeFixture&) {}, {"click button"}},
        {"an item", Item(2), [](TTreeFixture&) {}, {"item 2"}},
        {"an item described since",
         Item(3),
         [](TTreeFixture& f) { f.colours.emplace_back("Gold", 3); },
         {"item 3"}},
        {"an item the list lacks", Item(3), [](TTreeFixture&) {}, {}},
        {"the list itself", kList, [](TTreeFixture&) {}, {}},
        {"the window", kWindow, [](TTreeFixture&) {}, {}},
        {"a control that is not clickable", kPicture, [](TTreeFixture&) {}, {}},
        {"a control not in the tree", kStore, [](TTreeFixture&) {}, {}},
        {"a control the form lacks", {4, -1}, [](TTreeFixture&) {}, {}},
        {"a hidden button", kButton, [](TTreeFixture& f) { f.button.SetVisible(false); }, {}},
        {"an item of a hidden list",
         Item(0),
         [](TTreeFixture& f) { f.list.SetVisible(false); },
         {}},
    };
    for (const auto& c : cases) {
        TTreeFixture f;
        c.before(f);
        f.DoAction(c.node);
        EXPECT_EQ(f.log, c.log) << c.name;
    }
}

} // namespace
