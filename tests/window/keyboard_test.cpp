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
    {"EndWhileHiddenShowsItOnTheLastRow", {Key(TKey::End)}, {Hover(1, 11)}, TChartRow{1, 11}},
    {"UpAndDownMoveOneRowAndStopAtTheTop",
     {Key(TKey::Down), Key(TKey::Down), Key(TKey::Down), Key(TKey::Up), Key(TKey::Up),
      Key(TKey::Up), Key(TKey::Up)},
     {Hover(1, 1), Hover(1, 2), Hover(1, 3), Hover(1, 2), Hover(1, 1), Hover(1, 0)},
     TChartRow{1, 0}},
    {"DownStopsAtTheLastRow", {Key(TKey::End), Key(TKey::Down)}, {Hover(1, 11)}, TChartRow{1, 11}},
    {"HomeAndEndGoToTheFirstAndLastRow",
     {Key(TKey::Down), Key(TKey::End), Key(TKey::Home)},
     {Hover(1, 1), Hover(1, 11), Hover(1, 0)},
     TChartRow{1, 0}},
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
    {"ADragFarAboveAChartLeavesTheFocusOnItsFirstRow",
     {Hover(5, 5), PressAt(169, 162), MoveTo(169, -40), ReleaseAt(169, -40), Key(TKey::Down)},
     {Hover(5, 5), PressAt(169, 162), MoveTo(169, -40), ReleaseAt(169, -40), Hover(5, 0)},
     TChartRow{5, 0}},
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
    {"ReturnOnAColourTheBandLacksChangesNothing",
     {Key(TKey::Home), Key(TKey::Return)},
     Then({Hover(1, 0)}, TapChart(1, 0)),
     TChartRow{1, 0}},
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
