// The main window read as a tree: after every step of a journey, what the tree says is
// what the pixels show, and a listener that was told each change holds the same tree.
#include "art/artcolors.h"
#include "art/buttonart.h"
#include "art/chartart.h"
#include "art/resistorart.h"
#include "gui/accessibletree.h"
#include "tests/support/accessibleprint.h"
#include "tests/window/reference.h"
#include "tests/window/window_fixture.h"
#include "window/banner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TControl = TImage TfmRes::*;

// The controls in creation order, which numbers them in the tree.
constexpr TControl kControls[] = {
    &TfmRes::Image1,  &TfmRes::Image2,  &TfmRes::Image3,  &TfmRes::Image4,  &TfmRes::Image5,
    &TfmRes::Image6,  &TfmRes::Image7,  &TfmRes::Image8,  &TfmRes::Image9,  &TfmRes::Image10,
    &TfmRes::Image11, &TfmRes::Image12, &TfmRes::Image13, &TfmRes::Image14, &TfmRes::Image15,
    &TfmRes::Image16, &TfmRes::Image17, &TfmRes::Image18,
};
// The charts by the band position they feed.
constexpr TControl kCharts[] = {&TfmRes::Image2, &TfmRes::Image3, &TfmRes::Image4, &TfmRes::Image5,
                                &TfmRes::Image6};

TNodeId IdOf(TControl control) {
    return {static_cast<int>(std::find(std::begin(kControls), std::end(kControls), control) -
                             std::begin(kControls)),
            -1};
}

// The node of that id in a tree, const or not; null where there is none.
template <class TNode> TNode* Find(TNode& node, TNodeId id) {
    if (node.Id == id)
        return &node;
    for (TNode& child : node.Children)
        if (TNode* found = Find(child, id))
            return found;
    return nullptr;
}

// What a person or a reader does.
struct TReaderStep {
    enum { Move, Press, Release, Click, Key, Act } Action;
    int X = 0, Y = 0; // logical client pixels, for the pointer
    TKey K = TKey::Escape;
    TControl Control = nullptr; // for an action: on this control,
    const char* Item = nullptr; // or on its item of this name
};

TReaderStep Move(int x, int y) {
    return {TReaderStep::Move, x, y};
}
TReaderStep Press(int x, int y) {
    return {TReaderStep::Press, x, y};
}
TReaderStep Release(int x, int y) {
    return {TReaderStep::Release, x, y};
}
TReaderStep Click(int x, int y) {
    return {TReaderStep::Click, x, y};
}
TReaderStep Key(TKey k) {
    return {TReaderStep::Key, 0, 0, k};
}
TReaderStep Act(TControl control, const char* item = nullptr) {
    return {TReaderStep::Act, 0, 0, TKey::Escape, control, item};
}
// The middle of row `row` of the chart under band `position`, by the charts' left edges.
TReaderStep OnSwatch(int position, int row) {
    constexpr int kChartLeft[] = {71, 91, 111, 131, 162};
    return Move(kChartLeft[position - 1] + 7, 80 + row * ChartRowHeight + 7);
}
TReaderStep ClickSwatch(int position, int row) {
    TReaderStep s = OnSwatch(position, row);
    s.Action = TReaderStep::Click;
    return s;
}
// The middles of the two buttons.
const TReaderStep kFourBands = Click(285, 42), kFiveBands = Click(285, 74);

// The node a reader acts on: the control, or its item of that name.
TNodeId Target(TfmRes& fm, const TReaderStep& s) {
    const TNodeId control = IdOf(s.Control);
    if (!s.Item)
        return control;
    const TAccessibleNode tree = fm.AccessibleTree();
    for (const TAccessibleNode& item : Find(tree, control)->Children)
        if (item.Name == s.Item)
            return item.Id;
    ADD_FAILURE() << "no item " << s.Item;
    return control;
}

void Do(Window& w, const TReaderStep& s) {
    switch (s.Action) {
    case TReaderStep::Move:
        w.Move(s.X, s.Y);
        break;
    case TReaderStep::Press:
        w.Press(s.X, s.Y);
        break;
    case TReaderStep::Release:
        w.Release(s.X, s.Y);
        break;
    case TReaderStep::Click:
        w.Click(s.X, s.Y);
        break;
    case TReaderStep::Key:
        w.Key(s.K);
        break;
    case TReaderStep::Act:
        w.fm.DoAction(Target(w.fm, s));
        w.fm.TakeFrame(); // as a host does after the reader's call
        break;
    }
}

// A listener that keeps its own copy of the tree from what it is told, as a bridge does:
// names, descriptions and states by id, the new children of a list read when it has them.
class TMirror : public TAccessibleListener {
  public:
    explicit TMirror(TForm& form) : form_(form), tree_(form.AccessibleTree()) {}
    const TAccessibleNode& Tree() const { return tree_; }
    TNodeId Focus() const { return focus_; }

    // The children that stay the same nodes (the same id in the same place) are kept as
    // told; the others are read.
    void ChildrenChanged(TNodeId parent) override {
        const TAccessibleNode now = form_.AccessibleTree();
        std::vector<TAccessibleNode> children = Find(now, parent)->Children;
        for (TAccessibleNode& child : children)
            if (const TAccessibleNode* known = Find(tree_, child.Id);
                known && known->Bounds == child.Bounds)
                child = *known;
        Node(parent).Children = std::move(children);
    }
    // Where a text's characters lie is read with the text, as a bridge reads it when asked.
    void NameChanged(TNodeId node, const std::string& before, const std::string& after) override {
        EXPECT_EQ(Node(node).Name, before) << Text(node);
        Node(node).Name = after;
        TAccessibleNode now = form_.AccessibleTree();
        Node(node).Glyphs = Find(now, node)->Glyphs;
    }
    void DescriptionChanged(TNodeId node, const std::string& before,
                            const std::string& after) override {
        EXPECT_EQ(Node(node).Description, before) << Text(node);
        Node(node).Description = after;
    }
    void StatesChanged(TNodeId node, TStates before, TStates after) override {
        EXPECT_EQ(Node(node).States, before) << Text(node);
        Node(node).States = after;
    }
    void FocusMoved(TNodeId from, TNodeId to) override {
        EXPECT_EQ(from, focus_);
        EXPECT_TRUE(Node(to).States.Has(TState::Focused)) << "told before the focus moved";
        focus_ = to;
    }

  private:
    TAccessibleNode& Node(TNodeId id) {
        TAccessibleNode* node = Find(tree_, id);
        EXPECT_NE(node, nullptr) << "told of " << Text(id) << ", which it does not know";
        return node ? *node : tree_;
    }

    TForm& form_;
    TAccessibleNode tree_;
    TNodeId focus_;
};

// What the pixels show: read from the window's client at scale 1.

std::optional<int> PaintIndexOf(TColor c) {
    for (int k = 0; k < ColorCount; ++k)
        if (PaintColor(k) == c)
            return k;
    return std::nullopt;
}

// The swatch on row `row` of the chart whose left edge is at x: its colour index, or none
// where the row has no swatch (no frame at its left edge). Grey's swatch shows the
// outline colour.
std::optional<int> SwatchShown(const TBitmap& client, int left, int row) {
    const int middle = 80 + row * ChartRowHeight + 7;
    if (client.Pixel(left, middle) != clBlack)
        return std::nullopt;
    const TColor c = client.Pixel(left + 7, middle);
    return c == ColorOf(OutlineColor) ? Index(TColorIndex::Grey) : PaintIndexOf(c).value_or(-1);
}

// Whether the dotted focus marker rings the swatch on `row` of the chart at x.
bool MarkerOn(const TBitmap& client, int chartLeft, int row) {
    const int left = chartLeft + 1, top = 80 + row * ChartRowHeight;
    for (int y = top; y < top + 14; ++y)
        for (int x = left; x < left + 13; ++x)
            if ((x == left || x == left + 12 || y == top || y == top + 13) &&
                client.Pixel(x, y) != ((x + y) % 2 ? clWhite : clBlack))
                return false;
    return true;
}

struct TShownLabel {
    int CenterX;
    std::string Text;
    TRect Cell; // the strip's pixels the label was drawn on
};

bool Covered(const std::vector<TShownLabel>& labels, int x, int y) {
    return std::any_of(labels.begin(), labels.end(),
                       [&](const TShownLabel& l) { return l.Cell.Contains(x, y); });
}

// The labels the strip shows, left to right: above each band, a label that band can write
// where the strip holds its pixels; or, where a label found before covers a part of it
// (one written later, over it), holds the pixels of the rest, ink among them. Every other
// pixel of the strip is white.
std::vector<TShownLabel> LabelsShown(const TBitmap& strip) {
    std::vector<TShownLabel> found;
    TBitmap scratch(1, 1);
    TCanvas measure(scratch);
    const auto shownAt = [&](int c, const std::string& text, bool partly) {
        const int left = c - measure.TextWidth(text) / 2;
        const TRect cell =
            Intersect({left, 10, left + measure.TextWidth(text), 10 + measure.TextHeight(text)},
                      strip.Bounds());
        const TBitmap drawn = LabelStrip(text, c);
        bool ink = false;
        for (int y = cell.Top; y < cell.Bottom; ++y)
            for (int x = cell.Left; x < cell.Right; ++x) {
                if (partly && Covered(found, x, y))
                    continue;
                if (strip.Pixel(x, y) != drawn.Pixel(x, y))
                    return std::optional<TRect>();
                ink = ink || drawn.Pixel(x, y) != clWhite;
            }
        return ink ? std::optional(cell) : std::nullopt;
    };
    for (const bool partly : {false, true}) {
        std::vector<TShownLabel> more;
        for (int position = 1; position <= 5; ++position) {
            const int c = BandCenterX[position - 1];
            const auto isHere = [c](const TShownLabel& l) { return l.CenterX == c; };
            for (const TLayout layout : {TLayout::FiveBand, TLayout::FourBand}) {
                const auto role = RoleOfPosition(position, layout);
                for (int k = 0; role && k < ColorCount; ++k) {
                    const std::string text = HoverLabel(*role, k);
                    if (text.empty() || std::ranges::any_of(found, isHere) ||
                        std::ranges::any_of(more, isHere))
                        continue;
                    if (const auto cell = shownAt(c, text, partly))
                        more.push_back({c, text, *cell});
                }
            }
        }
        found.insert(found.end(), more.begin(), more.end());
    }
    for (int y = 0; y < strip.Height(); ++y)
        for (int x = 0; x < strip.Width(); ++x)
            if (strip.Pixel(x, y) != clWhite && !Covered(found, x, y))
                ADD_FAILURE() << "the strip shows something at (" << x << ", " << y
                              << ") that is no label";
    std::ranges::sort(found, {}, &TShownLabel::CenterX);
    return found;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// Every node of the tree against the pixels the window shows.
void ExpectTreeAsShown(Window& w, const TAccessibleNode& tree) {
    TfmRes& fm = w.fm;
    const TBitmap& client = w.Picture();
    const auto node = [&](TControl control) -> const TAccessibleNode& {
        static const TAccessibleNode none;
        const TAccessibleNode* n = Find(tree, IdOf(control));
        EXPECT_NE(n, nullptr) << Text(IdOf(control)) << " is missing";
        return n ? *n : none;
    };
    const bool fiveBands = !AllWhite(w.Shown(fm.Image5));

    // The resistor is named by the bands it shows, each chart's selected item by its band.
    std::vector<std::string> bands;
    for (int position = 1; position <= 5; ++position) {
        const TAccessibleNode& chart = node(kCharts[position - 1]);
        std::vector<std::string> selected;
        for (const TAccessibleNode& item : chart.Children)
            if (item.States.Has(TState::Selected))
                selected.push_back(item.Name);
        if (position == 4 && !fiveBands) {
            EXPECT_EQ(selected, std::vector<std::string>{}) << "the chart that has no band";
            continue;
        }
        const std::optional<int> band = PaintIndexOf(w.BandShown(position));
        ASSERT_TRUE(band) << "band " << position << " shows no band colour";
        bands.emplace_back(ColorName[*band]);
        EXPECT_EQ(selected, std::vector<std::string>{bands.back()}) << "chart " << position;
    }
    EXPECT_EQ(node(&TfmRes::Image1).Name, Joined(bands));

    // Each chart shows its items, the marker rings the focused one, and a hidden chart
    // shows nothing.
    std::optional<TNodeId> marked;
    for (int position = 1; position <= 5; ++position) {
        const TImage& chart = fm.*kCharts[position - 1];
        const TAccessibleNode& list = node(kCharts[position - 1]);
        const bool showing = !AllWhite(w.Shown(chart));
        EXPECT_EQ(list.States.Has(TState::Showing), showing) << "chart " << position;
        EXPECT_EQ(list.States.Has(TState::Visible), showing) << "chart " << position;
        if (!showing)
            continue;
        const int left = chart.BoundsRect().Left;
        std::vector<std::string> shown, named;
        for (int row = 0; row < ColorCount; ++row) {
            const std::optional<int> swatch = SwatchShown(client, left, row);
            if (swatch)
                shown.emplace_back(ColorName[*swatch]);
            if (MarkerOn(client, left, row)) {
                EXPECT_FALSE(marked) << "two markers";
                marked = IdOf(kCharts[position - 1]);
                for (const TAccessibleNode& item : list.Children)
                    if (item.Bounds.Contains(left + 7, 80 + row * ChartRowHeight + 7))
                        marked = item.Id;
            }
        }
        for (const TAccessibleNode& item : list.Children) {
            named.push_back(item.Name);
            const std::optional<int> at = SwatchShown(client, left, (item.Bounds.Top - 80) / 15);
            EXPECT_TRUE(at && ColorName[*at] == item.Name) << "item " << item.Name;
            EXPECT_EQ(item.Bounds.Height(), ChartRowHeight);
        }
        EXPECT_EQ(named, shown) << "chart " << position;
    }
    std::vector<TNodeId> focused;
    const auto collect = [&](const auto& self, const TAccessibleNode& n) -> void {
        if (n.States.Has(TState::Focused))
            focused.push_back(n.Id);
        for (const TAccessibleNode& child : n.Children)
            self(self, child);
    };
    collect(collect, tree);
    EXPECT_EQ(focused, std::vector<TNodeId>{marked.value_or(TNodeId{})});

    // The strip, the result box and the buttons.
    std::vector<std::string> labels;
    for (const TShownLabel& label : LabelsShown(w.Shown(fm.Image10)))
        labels.push_back(label.Text);
    EXPECT_EQ(node(&TfmRes::Image10).Name, Joined(labels));
    EXPECT_EQ(w.Shown(fm.Image12), ResultBox(node(&TfmRes::Image12).Name));
    // The button of the layout shown is the grey one.
    EXPECT_EQ(node(&TfmRes::Image8).States.Has(TState::Checked),
              w.Shown(fm.Image8) == DrawModeButton(TLayout::FourBand, TButtonLook::Grey));
    EXPECT_EQ(node(&TfmRes::Image9).States.Has(TState::Checked),
              w.Shown(fm.Image9) == DrawModeButton(TLayout::FiveBand, TButtonLook::Grey));
    EXPECT_EQ(Find(tree, IdOf(&TfmRes::Image11)) != nullptr, !AllWhite(w.Shown(fm.Image11)));
}

struct TReaderJourney {
    const char* name;
    std::vector<TReaderStep> steps;
    int paramCount = 0;
};

void PrintTo(const TReaderJourney& j, std::ostream* os) {
    *os << j.name;
}

const TReaderJourney kJourneys[] = {
    {"ThePointerHoversAndPaints",
     {OnSwatch(1, 4), ClickSwatch(1, 4), OnSwatch(4, 6), OnSwatch(3, 3), Move(5, 5),
      ClickSwatch(5, 10), OnSwatch(2, 10), ClickSwatch(4, 11)}},
    {"KeysMoveTheFocusAndPaint",
     {Key(TKey::Down), Key(TKey::Down), Key(TKey::Right), Key(TKey::Space), Key(TKey::End),
      Key(TKey::Up), Key(TKey::Home), Key(TKey::Return), Key(TKey::Escape), Key(TKey::Left),
      Move(285, 230)}},
    {"TheLayoutSwitchOffersMultipliersOnTheThirdChart",
     {Key(TKey::Down), Key(TKey::Right), Key(TKey::Right), Key(TKey::End), Key(TKey::Up),
      Key(TKey::Four), Key(TKey::Space), Key(TKey::Up), Key(TKey::Space), kFiveBands,
      Key(TKey::Right), kFourBands, Key(TKey::Five)}},
    {"TheFocusLeavesTheHiddenChart",
     {OnSwatch(4, 6), Key(TKey::Down), Key(TKey::Four), Key(TKey::Right), Key(TKey::Five)}},
    {"AReaderActsOnSwatchesAndButtons",
     {Act(&TfmRes::Image3, "Red"), Act(&TfmRes::Image6, "Gold"), Act(&TfmRes::Image8),
      Act(&TfmRes::Image5, "Orange"), Act(&TfmRes::Image4, "Orange"), Act(&TfmRes::Image8),
      Act(&TfmRes::Image9), Act(&TfmRes::Image2, "White")}},
    {"ADragOutOfTheCapturedColumn",
     {OnSwatch(2, 4), Press(98, 147), Move(98, 75), Move(-3, -40), Move(98, 180), Release(300, 280),
      Key(TKey::Down)}},
    {"WithoutTheBanner", {ClickSwatch(1, 7), Key(TKey::End)}, 1},
};

class TreeJourney : public ::testing::TestWithParam<TReaderJourney> {};

TEST_P(TreeJourney, EveryStepReadsAsItShows) {
    Window w(GetParam().paramCount);
    TMirror mirror(w.fm);
    w.fm.AddListener(mirror);
    const std::vector<TReaderStep>& steps = GetParam().steps;
    for (std::size_t i = 0; i <= steps.size(); ++i) {
        if (i > 0)
            Do(w, steps[i - 1]);
        SCOPED_TRACE("after step " + std::to_string(i));
        const TAccessibleNode tree = w.fm.AccessibleTree();
        ExpectTreeAsShown(w, tree);
        EXPECT_EQ(mirror.Tree(), tree);
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(, TreeJourney, ::testing::ValuesIn(kJourneys),
                         [](const auto& info) { return std::string(info.param.name); });

// What cannot be read from pixels: which controls are in the tree and what they are.
// A reader's review asks where each character of a text lies: every character has a box,
// and every pixel of ink the text put on the window lies in one (give or take the pixel a
// glyph may reach past its advance).
TEST(Tree, TextsSayWhereEachOfTheirCharactersWasDrawn) {
    Window w;
    w.HoverChart(w.fm.Image2, 4);
    w.HoverChart(w.fm.Image3, 7); // two digit labels, with a blank between them in the text
    w.ClickChart(w.fm.Image3, 7);
    const TAccessibleNode tree = w.fm.AccessibleTree();
    for (const TControl text : {&TfmRes::Image10, &TfmRes::Image11, &TfmRes::Image12}) {
        const TAccessibleNode& node = *Find(tree, IdOf(text));
        SCOPED_TRACE(node.Name);
        ASSERT_EQ(node.Glyphs.size(), node.Name.size());
        for (std::size_t i = 0; i < node.Name.size(); ++i)
            if (node.Name[i] != ' ') {
                EXPECT_FALSE(node.Glyphs[i].IsEmpty()) << i;
            }
        TRect inside = node.Bounds;
        if (node.Role == TRole::StatusBar) // the box's frame is no text
            inside = {inside.Left + 1, inside.Top + 1, inside.Right - 1, inside.Bottom - 1};
        int ink = 0;
        for (int y = inside.Top; y < inside.Bottom; ++y)
            for (int x = inside.Left; x < inside.Right; ++x) {
                if (w.fm.Client().Pixel(x, y) == clWhite)
                    continue;
                ++ink;
                EXPECT_TRUE(std::ranges::any_of(node.Glyphs,
                                                [&](const TRect& g) {
                                                    return x >= g.Left - 1 && x <= g.Right &&
                                                           y >= g.Top && y < g.Bottom;
                                                }))
                    << "ink at (" << x << ", " << y << ") in no character's box";
            }
        EXPECT_GT(ink, 0);
    }
}

TEST(Tree, HoldsTheControlsThatShowSomethingOfTheirOwn) {
    const struct {
        TControl control;
        TRole role;
        const char* name;
        bool clickable = false;
    } expected[] = {
        {&TfmRes::Image1, TRole::Picture, "Brown Blue Red Orange Brown"},
        {&TfmRes::Image2, TRole::List, "First digit"},
        {&TfmRes::Image3, TRole::List, "Second digit"},
        {&TfmRes::Image4, TRole::List, "Third digit"},
        {&TfmRes::Image5, TRole::List, "Multiplier"},
        {&TfmRes::Image6, TRole::List, "Tolerance"},
        {&TfmRes::Image8, TRole::PushButton, "Four bands", true},
        {&TfmRes::Image9, TRole::PushButton, "Five bands", true},
        {&TfmRes::Image10, TRole::Label, ""},
        {&TfmRes::Image11, TRole::Label, "Brenlow Freeware \xA9 1999-26 www.brenlow.example"},
        {&TfmRes::Image12, TRole::StatusBar, "162K Ohm   \xB1 1%"},
    };
    for (const int paramCount : {0, 1}) {
        Window w(paramCount);
        const TAccessibleNode tree = w.fm.AccessibleTree();
        EXPECT_EQ(tree.Role, TRole::Window);
        EXPECT_EQ(tree.Name, "Ohmerly");
        std::vector<TNodeId> ids;
        for (const auto& e : expected) {
            if (paramCount != 0 && e.control == &TfmRes::Image11)
                continue;
            ids.push_back(IdOf(e.control));
            const TAccessibleNode* n = Find(tree, IdOf(e.control));
            ASSERT_NE(n, nullptr) << Text(IdOf(e.control));
            EXPECT_EQ(n->Role, e.role) << e.name;
            EXPECT_EQ(n->Name, e.name);
            EXPECT_EQ(n->Clickable, e.clickable) << e.name;
            EXPECT_EQ(n->Bounds, (w.fm.*e.control).BoundsRect()) << e.name;
        }
        std::vector<TNodeId> children;
        for (const TAccessibleNode& child : tree.Children)
            children.push_back(child.Id);
        EXPECT_EQ(children, ids) << "with " << paramCount << " parameters";
    }
}

// Hovering each swatch, by itself, writes what its description says first and nothing else
// on the strip, in both layouts; the description goes on with the result line.
TEST(Tree, EverySwatchIsDescribedAsItsHoverLabelWritesIt) {
    for (const bool fourBands : {false, true}) {
        Window w;
        if (fourBands)
            w.ClickButton(w.fm.Image8);
        const TAccessibleNode tree = w.fm.AccessibleTree();
        for (int position = 1; position <= 5; ++position) {
            const TImage& chart = w.fm.*kCharts[position - 1];
            if (!chart.Visible())
                continue;
            for (const TAccessibleNode& item : Find(tree, IdOf(kCharts[position - 1]))->Children) {
                const std::string result = "; " + ResultLine(w.fm.Resistor);
                ASSERT_TRUE(item.Description.ends_with(result)) << item.Description;
                const std::string meaning =
                    item.Description.substr(0, item.Description.size() - result.size());
                w.Move(5, 5);
                w.Move(item.Bounds.Left + 7, item.Bounds.Top + 7);
                EXPECT_EQ(w.Shown(w.fm.Image10), LabelStrip(meaning, BandCenterX[position - 1]))
                    << item.Name << " on chart " << position << (fourBands ? " of four" : "");
            }
        }
    }
}

// A reader's action on a swatch moves the focus onto it and shows it, then presses Space:
// the window ends as if the pointer had rested there and a key had shown the focus.
TEST(Tree, AnActionOnASwatchIsTheFocusShownOnItThenSpace) {
    const struct {
        const char* name;
        std::vector<TReaderStep> acting;
        std::vector<TReaderStep> pointerAndKeys;
    } cases[] = {
        {"a digit",
         {Act(&TfmRes::Image3, "Red")},
         {OnSwatch(2, 2), Key(TKey::Left), Key(TKey::Space)}},
        {"from the focus shown elsewhere",
         {Key(TKey::Down), Act(&TfmRes::Image6, "Gold")},
         {Key(TKey::Down), OnSwatch(5, 10), Key(TKey::Left), Key(TKey::Space)}},
        {"where the focus is",
         {Key(TKey::Down), Act(&TfmRes::Image2, "Brown")},
         {Key(TKey::Down), Key(TKey::Space)}},
        {"a multiplier on the third chart",
         {Key(TKey::Four), Act(&TfmRes::Image4, "Gold")},
         {Key(TKey::Four), OnSwatch(3, 10), Key(TKey::Left), Key(TKey::Space)}},
        {"the hidden chart", {Key(TKey::Four), Act(&TfmRes::Image5, "Orange")}, {Key(TKey::Four)}},
        {"a button", {Act(&TfmRes::Image8)}, {Key(TKey::Four)}},
    };
    for (const auto& c : cases) {
        Window acting, keys;
        for (const TReaderStep& s : c.acting)
            Do(acting, s);
        for (const TReaderStep& s : c.pointerAndKeys)
            Do(keys, s);
        EXPECT_EQ(acting.Picture(), keys.Picture()) << c.name;
        EXPECT_EQ(ResultLine(acting.fm.Resistor), ResultLine(keys.fm.Resistor)) << c.name;
        EXPECT_EQ(acting.fm.KeyFocusState, keys.fm.KeyFocusState) << c.name;
        EXPECT_EQ(acting.fm.KeyFocus, keys.fm.KeyFocus) << c.name;
        EXPECT_EQ(acting.fm.HoverIndex, keys.fm.HoverIndex) << c.name;
        EXPECT_EQ(acting.fm.LabelStrip, keys.fm.LabelStrip) << c.name;
    }
}

} // namespace
