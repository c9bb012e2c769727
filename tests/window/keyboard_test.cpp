// Choosing colours by keyboard: each journey of keys must leave the window exactly as the
// same choices made by pointer, with the focus marker on top of it where the focus rests.
#include "art/chartart.h"
#include "tests/window/pristinestores.h"
#include "tests/window/reference.h"
#include "tests/window/window_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

// Left edges of the charts under bands 1 to 5, and the middles of the two buttons.
constexpr int kChartLeft[] = {71, 91, 111, 131, 162};
constexpr int kFourBandX = 285, kFourBandY = 42, kFiveBandX = 285, kFiveBandY = 74;

struct TKeyStep {
    enum { Key, Move, Press, Release } action;
    TKey key = TKey::Escape;
    TShift shift = TShift::Plain;
    int x = 0, y = 0;
};

TKeyStep Key(TKey key) {
    return {TKeyStep::Key, key};
}
TKeyStep Ctrl(TKey key) {
    return {TKeyStep::Key, key, TShift::Ctrl};
}
TKeyStep MoveTo(int x, int y) {
    return {TKeyStep::Move, {}, {}, x, y};
}
// The pointer resting in the middle of row `row` of the chart under band `position`.
TKeyStep Hover(int position, int row) {
    return MoveTo(kChartLeft[position - 1] + 7, 80 + row * 15 + 7);
}

TKeyStep PressAt(int x, int y) {
    return {TKeyStep::Press, {}, {}, x, y};
}
TKeyStep ReleaseAt(int x, int y) {
    return {TKeyStep::Release, {}, {}, x, y};
}

// A left press and release at (x, y) without any move, so no hover handler runs.
std::vector<TKeyStep> Tap(int x, int y) {
    return {PressAt(x, y), ReleaseAt(x, y)};
}
std::vector<TKeyStep> TapChart(int position, int row) {
    return Tap(kChartLeft[position - 1] + 7, 80 + row * 15 + 7);
}

std::vector<TKeyStep> Then(std::vector<TKeyStep> a, const std::vector<TKeyStep>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct TKeyJourney {
    const char* name;
    std::vector<TKeyStep> keys;     // what the person does, with keys among it
    std::vector<TKeyStep> pointer;  // the same choices made by pointer alone
    std::optional<TChartRow> focus; // where the marker shows; none: hidden
    const char* result = "162K Ohm   \xB1 1%";
};

void PrintTo(const TKeyJourney& j, std::ostream* os) {
    *os << j.name;
}

void Drive(Window& w, const std::vector<TKeyStep>& steps) {
    for (const TKeyStep& s : steps) {
        switch (s.action) {
        case TKeyStep::Key:
            w.Key(s.key, s.shift);
            break;
        case TKeyStep::Move:
            w.Move(s.x, s.y);
            break;
        case TKeyStep::Press:
            w.Press(s.x, s.y);
            break;
        case TKeyStep::Release:
            w.Release(s.x, s.y);
            break;
        }
    }
}

// The picture with the marker on the swatch: a ring just inside the swatch's frame,
// black where x + y is even and white where it is odd.
TBitmap WithMarker(TBitmap picture, TChartRow at) {
    const int left = kChartLeft[at.Position - 1] + 1, top = 80 + at.Row * 15;
    for (int y = top; y < top + 14; ++y)
        for (int x = left; x < left + 13; ++x)
            if (x == left || x == left + 12 || y == top || y == top + 13)
                picture.SetPixel(x, y, (x + y) % 2 ? clWhite : clBlack);
    return picture;
}

class KeyJourney : public ::testing::TestWithParam<TKeyJourney> {
  protected:
    // The marker is never drawn into a picture: the charts and the stores stay pristine.
    void TearDown() override {
        TfmRes& fm = keys.fm;
        EXPECT_EQ(fm.Image2.Picture(), DrawChart(TChart::FirstDigit));
        EXPECT_EQ(fm.Image3.Picture(), DrawChart(TChart::Digit));
        EXPECT_EQ(fm.Image4.Picture(),
                  DrawChart(fm.Resistor.FourBandMode ? TChart::Multiplier : TChart::Digit));
        EXPECT_EQ(fm.Image5.Picture(), DrawChart(TChart::Multiplier));
        EXPECT_EQ(fm.Image6.Picture(), DrawChart(TChart::Tolerance));
        ExpectStoresPristine(fm);
    }

    Window keys, pointer;
};

TEST_P(KeyJourney, EndsAsThePointerJourneyWithTheMarkerWhereTheFocusRests) {
    const TKeyJourney& j = GetParam();
    Drive(keys, j.keys);
    Drive(pointer, j.pointer);
    const std::optional<TChartRow> focus = keys.fm.KeyFocusState == TFocusState::Shown
                                               ? std::optional(keys.fm.KeyFocus)
                                               : std::nullopt;
    ASSERT_EQ(focus, j.focus);
    EXPECT_EQ(keys.fm.HoverIndex, pointer.fm.HoverIndex);
    EXPECT_EQ(keys.fm.Resistor.FourBandMode, pointer.fm.Resistor.FourBandMode);
    EXPECT_EQ(keys.Shown(keys.fm.Image12), ResultBox(j.result));
    EXPECT_EQ(keys.Picture(),
              j.focus ? WithMarker(pointer.Picture(), *j.focus) : pointer.Picture());
}

const TKeyJourney kJourneys[] = {
    {"FirstDownShowsTheFocusOnRowOneOfTheFirstDigitChart",
     {Key(TKey::Down)},
     {Hover(1, 1)},
     TChartRow{1, 1}},
    {"FirstUpOnlyShowsIt", {Key(TKey::Up)}, {Hover(1, 1)}, TChartRow{1, 1}},
    {"FirstRightOnlyShowsIt", {Key(TKey::Right)}, {Hover(1, 1)}, TChartRow{1, 1}},
    {"EndWhileHiddenShowsItOnTheLastSwatch", {Key(TKey::End)}, {Hover(1, 9)}, TChartRow{1, 9}},
    {"UpAndDownMoveOneSwatchAndStopAtTheFirst",
     {Key(TKey::Down), Key(TKey::Down), Key(TKey::Down), Key(TKey::Up), Key(TKey::Up),
      Key(TKey::Up), Key(TKey::Up)},
     {Hover(1, 1), Hover(1, 2), Hover(1, 3), Hover(1, 2), Hover(1, 1)},
     TChartRow{1, 1}},
    {"DownStopsAtTheLastSwatch", {Key(TKey::End), Key(TKey::Down)}, {Hover(1, 9)}, TChartRow{1, 9}},
    {"HomeAndEndGoToTheFirstAndLastSwatch",
     {Key(TKey::Down), Key(TKey::End), Key(TKey::Home)},
     {Hover(1, 1), Hover(1, 9), Hover(1, 1)},
     TChartRow{1, 1}},
    // Rows without a swatch are passed over: the multiplier chart has none from Purple to
    // White, the tolerance chart none for Orange and Yellow.
    {"UpAndDownPassOverRowsWithoutASwatch",
     {Hover(4, 6), Key(TKey::Down), Key(TKey::Down), Key(TKey::Right), Key(TKey::Up), Key(TKey::Up),
      Key(TKey::Up), Key(TKey::Up), Key(TKey::Down)},
     {Hover(4, 6), Hover(4, 10), Hover(5, 10), Hover(5, 8), Hover(5, 7), Hover(5, 6), Hover(5, 5),
      Hover(5, 6)},
     TChartRow{5, 6}},
    {"LeftAndRightKeepTheRowAndStopAtEitherEnd",
     {Key(TKey::Down), Key(TKey::Down), Key(TKey::Left), Key(TKey::Right), Key(TKey::Right),
      Key(TKey::Right), Key(TKey::Right), Key(TKey::Right), Key(TKey::Left)},
     {Hover(1, 1), Hover(1, 2), Hover(2, 2), Hover(3, 2), Hover(4, 2), Hover(5, 2), Hover(4, 2)},
     TChartRow{4, 2}},
    {"FourBandsSkipTheHiddenMultiplierChart",
     {Key(TKey::Four), Key(TKey::Down), Key(TKey::Right), Key(TKey::Right), Key(TKey::Right),
      Key(TKey::Right), Key(TKey::Left)},
     Then(Tap(kFourBandX, kFourBandY),
          {Hover(1, 1), Hover(2, 1), Hover(3, 1), Hover(5, 1), Hover(3, 1)}),
     TChartRow{3, 1},
     "1K Ohm   \xB1 5%"},
    // The third column keeps the focus and its row through the switch and offers
    // multipliers then: Space paints band 3 orange, a multiplier of 1000.
    {"LayoutSwitchWithTheFocusOnTheThirdColumn",
     {Key(TKey::Down), Key(TKey::Right), Key(TKey::Right), Key(TKey::Down), Key(TKey::Down),
      Key(TKey::Four), Key(TKey::Space)},
     Then(Then({Hover(1, 1), Hover(2, 1), Hover(3, 1), Hover(3, 2), Hover(3, 3)},
               Tap(kFourBandX, kFourBandY)),
          TapChart(3, 3)),
     TChartRow{3, 3},
     "10K Ohm   \xB1 5%"},
    {"LayoutSwitchThenAMoveOnTheThirdColumnShowsMultipliers",
     {Key(TKey::Down), Key(TKey::Right), Key(TKey::Right), Key(TKey::Down), Key(TKey::Down),
      Key(TKey::Four), Key(TKey::Down), Key(TKey::Return)},
     Then(Then({Hover(1, 1), Hover(2, 1), Hover(3, 1), Hover(3, 2), Hover(3, 3)},
               Tap(kFourBandX, kFourBandY)),
          Then({Hover(3, 4)}, TapChart(3, 4))),
     TChartRow{3, 4},
     "100K Ohm   \xB1 5%"},
    // The multiplier chart goes with the five-band layout: the focus moves left onto the
    // third column, which takes over the multipliers, and stays there on the way back.
    {"FocusOnTheMultiplierChartMovesToTheThirdColumnInFourBands",
     {Hover(4, 6), Key(TKey::Down), Key(TKey::Four), Key(TKey::Space)},
     Then(Then({Hover(4, 6)}, Tap(kFourBandX, kFourBandY)), TapChart(3, 6)),
     TChartRow{3, 6},
     "10M Ohm   \xB1 5%"},
    {"AndStaysOnTheThirdColumnBackInFiveBands",
     {Hover(4, 6), Key(TKey::Down), Key(TKey::Four), Key(TKey::Five)},
     Then(Then({Hover(4, 6)}, Tap(kFourBandX, kFourBandY)), Tap(kFiveBandX, kFiveBandY)),
     TChartRow{3, 6}},
    {"ShownWhereThePointerLastRestedOnAChart",
     {Hover(5, 8), MoveTo(5, 5), Key(TKey::Left)},
     {Hover(5, 8), MoveTo(5, 5), Hover(5, 8)},
     TChartRow{5, 8}},
    // While the button is held after a press on a chart, moves far below or above it
    // still reach it; the focus takes the nearest row.
    {"ADragFarBelowAChartLeavesTheFocusOnItsLastRow",
     {Hover(5, 5), PressAt(169, 162), MoveTo(169, 400), ReleaseAt(169, 400), Key(TKey::Down)},
     {Hover(5, 5), PressAt(169, 162), MoveTo(169, 400), ReleaseAt(169, 400), Hover(5, 11)},
     TChartRow{5, 11}},
    // Above the tolerance chart's first row, Black, which it lacks: the nearest swatch is Brown.
    {"ADragFarAboveAChartLeavesTheFocusOnItsFirstSwatch",
     {Hover(5, 5), PressAt(169, 162), MoveTo(169, -40), ReleaseAt(169, -40), Key(TKey::Down)},
     {Hover(5, 5), PressAt(169, 162), MoveTo(169, -40), ReleaseAt(169, -40), Hover(5, 1)},
     TChartRow{5, 1}},
    {"APointerRestingOnARowWithoutASwatchShowsTheFocusOnTheNearest",
     {Hover(5, 4), MoveTo(5, 5), Key(TKey::Up)},
     {Hover(5, 4), MoveTo(5, 5), Hover(5, 5)},
     TChartRow{5, 5}},
    {"EscapeHidesTheFocusAndLeavesTheLabel",
     {Key(TKey::Down), Key(TKey::Escape)},
     {Hover(1, 1)},
     std::nullopt},
    {"APointerMoveHidesTheFocus",
     {Key(TKey::Down), Key(TKey::Right), MoveTo(285, 230)},
     {Hover(1, 1), Hover(2, 1), MoveTo(285, 230)},
     std::nullopt},
    {"AfterEscapeAnArrowShowsItWhereItWas",
     {Key(TKey::Down), Key(TKey::Right), Key(TKey::Down), Key(TKey::Escape), Key(TKey::Left)},
     {Hover(1, 1), Hover(2, 1), Hover(2, 2), Hover(2, 2)},
     TChartRow{2, 2}},
    {"SpaceClicksTheFocusedSwatch",
     {Key(TKey::Down), Key(TKey::Down), Key(TKey::Down), Key(TKey::Down), Key(TKey::Space)},
     Then({Hover(1, 1), Hover(1, 2), Hover(1, 3), Hover(1, 4)}, TapChart(1, 4)),
     TChartRow{1, 4},
     "462K Ohm   \xB1 1%"},
    {"ReturnClicksTheFocusedSwatch",
     {Hover(5, 10), Key(TKey::Up), Key(TKey::Return)},
     Then({Hover(5, 10), Hover(5, 10)}, TapChart(5, 10)),
     TChartRow{5, 10},
     "162K Ohm   \xB1 5%"},
    {"ReturnOnTheFirstSwatch",
     {Key(TKey::Home), Key(TKey::Return)},
     Then({Hover(1, 1)}, TapChart(1, 1)),
     TChartRow{1, 1}},
    {"SpaceAndReturnDoNothingWhileTheFocusIsHidden",
     {Hover(1, 4), Key(TKey::Space), Key(TKey::Return)},
     {Hover(1, 4)},
     std::nullopt},
    {"FourAndFiveActAsTheButtons",
     {Key(TKey::Four)},
     Tap(kFourBandX, kFourBandY),
     std::nullopt,
     "1K Ohm   \xB1 5%"},
    {"FiveSwitchesBack",
     {Hover(1, 4), Key(TKey::Four), Key(TKey::Five)},
     Then(Then({Hover(1, 4)}, Tap(kFourBandX, kFourBandY)), Tap(kFiveBandX, kFiveBandY)),
     std::nullopt},
    {"CtrlWithOtherKeysAndLettersAloneDoNothing",
     {Ctrl(TKey::Down), Ctrl(TKey::Space), Ctrl(TKey::Four), Ctrl(TKey::Escape), Key(TKey::C),
      Key(TKey::Insert), Key(TKey::Q), Key(TKey::W)},
     {},
     std::nullopt},
    {"CopyingChangesNoPixel",
     {Key(TKey::Down), Ctrl(TKey::C), Ctrl(TKey::Insert)},
     {Hover(1, 1)},
     TChartRow{1, 1}},
};

INSTANTIATE_TEST_SUITE_P(, KeyJourney, ::testing::ValuesIn(kJourneys),
                         [](const auto& info) { return std::string(info.param.name); });

// Where Home, End, Left and Right take the focus from a swatch, in every chart of both
// layouts: always onto a swatch, on the picture and in the tree alike. Left and Right keep
// the row where the next chart has it, else take the nearest swatch, the upper one of two
// as near.
TEST(Keyboard, HomeEndLeftAndRightLandOnASwatchOfEveryChart) {
    const struct {
        bool fourBands;
        TChartRow from;
        TKey key;
        TChartRow to;
        const char* name; // of the swatch the tree has focused
    } kCases[] = {
        {false, {1, 5}, TKey::Home, {1, 1}, "Brown"},
        {false, {2, 5}, TKey::Home, {2, 0}, "Black"},
        {false, {3, 5}, TKey::Home, {3, 0}, "Black"},
        {false, {4, 5}, TKey::Home, {4, 0}, "Black"},
        {false, {5, 5}, TKey::Home, {5, 1}, "Brown"},
        {false, {1, 5}, TKey::End, {1, 9}, "White"},
        {false, {2, 5}, TKey::End, {2, 9}, "White"},
        {false, {3, 5}, TKey::End, {3, 9}, "White"},
        {false, {4, 5}, TKey::End, {4, 11}, "Silver"},
        {false, {5, 5}, TKey::End, {5, 11}, "Silver"},
        {true, {3, 5}, TKey::Home, {3, 0}, "Black"},
        {true, {3, 5}, TKey::End, {3, 11}, "Silver"},
        {false, {2, 0}, TKey::Left, {1, 1}, "Brown"},
        {false, {1, 9}, TKey::Right, {2, 9}, "White"},
        {false, {3, 9}, TKey::Right, {4, 10}, "Gold"},
        {false, {3, 8}, TKey::Right, {4, 6}, "Blue"},
        {false, {3, 7}, TKey::Right, {4, 6}, "Blue"},
        {false, {4, 3}, TKey::Right, {5, 2}, "Red"},
        {false, {4, 4}, TKey::Right, {5, 5}, "Green"},
        {false, {4, 0}, TKey::Right, {5, 1}, "Brown"},
        {false, {5, 10}, TKey::Left, {4, 10}, "Gold"},
        {false, {5, 8}, TKey::Left, {4, 6}, "Blue"},
        {false, {4, 11}, TKey::Left, {3, 9}, "White"},
        {true, {5, 7}, TKey::Left, {3, 6}, "Blue"},
        {true, {3, 10}, TKey::Left, {2, 9}, "White"},
        {true, {2, 9}, TKey::Right, {3, 10}, "Gold"},
        {true, {3, 4}, TKey::Right, {5, 5}, "Green"},
        {false, {5, 1}, TKey::Right, {5, 1}, "Brown"},
    };
    for (const auto& c : kCases) {
        Window w;
        if (c.fourBands)
            w.Key(TKey::Four);
        w.Move(kChartLeft[c.from.Position - 1] + 7, 80 + c.from.Row * 15 + 7);
        w.Key(TKey::Up); // shows the focus there, the row being a swatch
        ASSERT_EQ(w.fm.KeyFocus, c.from) << c.name;
        w.Key(c.key);
        EXPECT_EQ(w.fm.KeyFocus, c.to) << c.name;
        const TAccessibleNode tree = w.fm.AccessibleTree();
        const TAccessibleNode* focused = nullptr;
        for (const TAccessibleNode& control : tree.Children)
            for (const TAccessibleNode& item : control.Children)
                if (item.States.Has(TState::Focused))
                    focused = &item;
        ASSERT_NE(focused, nullptr) << c.name << ": the focus is on no swatch";
        EXPECT_EQ(focused->Name, c.name);
        EXPECT_EQ(focused->Bounds.Top, 80 + c.to.Row * 15) << c.name;
    }
}

TEST(Keyboard, CtrlCAndCtrlInsertCopyTheResultLineAsItIsAtThatMoment) {
    Window w;
    EXPECT_EQ(w.Key(TKey::C, TShift::Ctrl).Copied, "162K Ohm   \xB1 1%");
    w.ClickChart(w.fm.Image2, 4);
    EXPECT_EQ(w.fm.TakeFrame().Copied, std::nullopt); // a click copies nothing
    EXPECT_EQ(w.Key(TKey::Insert, TShift::Ctrl).Copied, "462K Ohm   \xB1 1%");
}

TEST(Keyboard, CtrlQAndCtrlWCloseTheWindowAndNothingElseDoes) {
    for (TKey key : {TKey::Q, TKey::W}) {
        Window w;
        const TBitmap before = w.Picture();
        EXPECT_FALSE(w.Key(key).Close);
        EXPECT_FALSE(w.Key(TKey::C, TShift::Ctrl).Close);
        EXPECT_TRUE(w.Key(key, TShift::Ctrl).Close);
        EXPECT_EQ(w.Picture(), before);
    }
}

} // namespace
