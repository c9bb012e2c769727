#include "gui/a11y/servedtree.h"

#include <gtest/gtest.h>

namespace {

// A window with a control that is not in the tree (0), a list of two items (1) and a label (2).
class TSite final : public TBridgeSite {
  public:
    void Watch(int, std::function<void()>, TReady) override {}
    void Unwatch(int) override {}
    std::string Title() const override { return "App"; }
    TAccessibleNode Tree() override {
        ++reads;
        TAccessibleNode window{{}, TRole::Window, "Window", "", {}, {0, 0, 100, 100}, false, {}};
        TAccessibleNode list{{1, -1}, TRole::List, "", "", {}, {10, 10, 30, 50}, false, {}};
        for (int i = 0; i < items; ++i)
            list.Children.push_back({{1, i},
                                     TRole::ListItem,
                                     "Item",
                                     "",
                                     {},
                                     {10, 10 + 20 * i, 30, 30 + 20 * i},
                                     true,
                                     {}});
        window.Children = {list, {{2, -1}, TRole::Label, "Text", "", {}, {}, false, {}}};
        return window;
    }
    void DoAction(TNodeId) override {}
    int Scale() const override { return 1; }
    std::optional<TPoint> ScreenOrigin() const override { return std::nullopt; }
    void AddListener(TAccessibleListener&) override {}
    void RemoveListener(TAccessibleListener&) override {}
    void SetKeyFilter(std::function<bool(const TKeyPress&)>) override {}

    int reads = 0;
    int items = 2;
};

TEST(ServedTree, EveryNodeIsFoundAtItsPathAndNothingElse) {
    TSite site;
    TServedTree tree(site);
    for (const TNodeId id :
         {TNodeId{}, TNodeId{1, -1}, TNodeId{1, 0}, TNodeId{1, 1}, TNodeId{2, -1}}) {
        const auto object = tree.Find(tree.PathOf(id).c_str());
        ASSERT_TRUE(object && object->Node) << tree.PathOf(id);
        EXPECT_EQ(object->Node->Id, id) << tree.PathOf(id);
    }
    const auto application = tree.Find(kApplicationPath);
    ASSERT_TRUE(application);
    EXPECT_EQ(application->Node, nullptr);
    for (const char* path : {"/org/a11y/atspi/accessible/c0", "/org/a11y/atspi/accessible/c1_2",
                             "/org/a11y/atspi/accessible/c1_1x", "/org/a11y/atspi/accessible/c-1",
                             "/org/a11y/atspi/accessible/c1_-1", "/org/a11y/atspi/accessible/c",
                             "/org/a11y/atspi/accessible/c1_0_1", "/elsewhere"})
        EXPECT_FALSE(tree.Find(path)) << path;
}

// A name is read as PathOf writes it and no other way: no leading zeros, no sign, nothing
// that wraps around to a real object's number.
TEST(ServedTree, ObjectNamesParseExactly) {
    const std::string prefix = kObjectPrefix;
    const struct {
        const char* Name;
        std::optional<TObjectName> Object;
    } kCases[] = {
        {"/root", TObjectName{true, {}}},
        {"/window", TObjectName{false, {}}},
        {"/c0", TObjectName{false, {0, -1}}},
        {"/c12_0", TObjectName{false, {12, 0}}},
        {"/c2147483647_2147483647", TObjectName{false, {2147483647, 2147483647}}},
        {"/c01", std::nullopt},
        {"/c1_00", std::nullopt},
        {"/c+1", std::nullopt},
        {"/c 1", std::nullopt},
        {"/c2147483648", std::nullopt},
        {"/c4294967297", std::nullopt},
        {"/c4294967298_4294967296", std::nullopt},
        {"/c1_", std::nullopt},
        {"/c1/", std::nullopt},
        {"/c1_2_", std::nullopt},
        {"/rootx", std::nullopt},
        {"c1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ObjectNameOf(prefix + c.Name), c.Object) << c.Name;
    EXPECT_EQ(ObjectNameOf("/org/a11y/atspi/c1"), std::nullopt);
    EXPECT_EQ(ObjectNameOf(prefix + "/c1" + std::string(60000, '0')), std::nullopt);
}

TEST(ServedTree, ParentsIndicesAndReadingOnceUntilStale) {
    TSite site;
    TServedTree tree(site);
    EXPECT_EQ(tree.ParentOf({}), std::nullopt);
    EXPECT_EQ(tree.ParentOf({1, -1}), TNodeId{});
    EXPECT_EQ(tree.ParentOf({1, 1}), (TNodeId{1, -1}));
    EXPECT_EQ(tree.IndexInParent({2, -1}), 1); // the second control in the tree
    EXPECT_EQ(tree.IndexInParent({1, 1}), 1);
    EXPECT_EQ(site.reads, 1);
    site.items = 3;
    EXPECT_FALSE(tree.Find(tree.PathOf({1, 2}).c_str()));
    tree.Stale();
    EXPECT_TRUE(tree.Find(tree.PathOf({1, 2}).c_str()));
    EXPECT_EQ(site.reads, 2);
}

} // namespace
