// What a person does with the window: hovering swatches, clicking them, switching bands.
#include "art/buttonart.h"
#include "art/chartart.h"
#include "art/resistorart.h"
#include "tests/window/pristinestores.h"
#include "tests/window/reference.h"
#include "tests/window/window_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Brown = RGB(153, 102, 51), Red = RGB(255, 0, 0), Orange = RGB(255, 102, 0),
                 Yellow = RGB(255, 255, 0), Blue = RGB(0, 0, 255), Black = RGB(0, 0, 0),
                 Grey = RGB(191, 191, 191), Gold = RGB(255, 204, 51);

class Journey : public ::testing::Test {
  protected:
    // Whatever happened, the pictures that switches copy from are still pristine.
    void TearDown() override {
        TfmRes& fm = w.fm;
        ExpectStoresPristine(fm);
        EXPECT_EQ(fm.Image3.Picture(), DrawChart(TChart::Digit));
        EXPECT_EQ(fm.Image5.Picture(), DrawChart(TChart::Multiplier));
    }
    void ExpectResult(const std::string& line) {
        EXPECT_EQ(w.Shown(w.fm.Image12), ResultBox(line)) << line;
    }
    void ExpectBands(std::vector<TColor> bands) {
        const int positions[][5] = {{1, 2, 3, 4, 5}, {1, 2, 3, 5}};
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const int p = positions[bands.size() == 4][i];
            EXPECT_EQ(w.BandShown(p), bands[i]) << "band " << p;
        }
    }
    TBitmap Strip() const { return w.Shown(w.fm.Image10); }

    Window w;
};

TEST_F(Journey, HoverShowsTheMeaningOfTheSwatchAboveItsBand) {
    const struct {
        const TImage& chart;
        int row;
        const char* label; // nullptr: the strip is cleared
        int centerX;
    } cases[] = {
        {w.fm.Image2, 0, nullptr, 0},      {w.fm.Image2, 4, "4", 34},
        {w.fm.Image3, 9, "9", 54},         {w.fm.Image3, 10, nullptr, 0},
        {w.fm.Image4, 0, "0", 74},         {w.fm.Image4, 11, nullptr, 0},
        {w.fm.Image5, 6, "X 1000000", 94}, {w.fm.Image5, 11, "\xF7 100", 94},
        {w.fm.Image5, 10, "\xF7 10", 94},  {w.fm.Image5, 7, nullptr, 0},
        {w.fm.Image6, 3, nullptr, 0},      {w.fm.Image6, 8, "\xB1 0.05%", 126},
        {w.fm.Image6, 10, "\xB1 5%", 126},
    };
    for (const auto& c : cases) {
        w.Move(5, 5); // the bare window clears the strip
        w.HoverChart(c.chart, c.row);
        EXPECT_EQ(w.fm.HoverIndex, c.row);
        EXPECT_EQ(Strip(), c.label ? LabelStrip(c.label, c.centerX) : TBitmap(180, 25))
            << "row " << c.row << " of the chart at x " << c.chart.BoundsRect().Left;
    }
}

TEST_F(Journey, ResistorNamesAndBareWindowClearTheStripButKeepTheIndex) {
    const struct { int x, y; } clearing[] = {{44 + 90, 55}, {20, 150}, {5, 275}};
    for (const auto& p : clearing) {
        w.HoverChart(w.fm.Image6, 8);
        w.Move(p.x, p.y);
        EXPECT_EQ(Strip(), TBitmap(180, 25));
        EXPECT_EQ(w.fm.HoverIndex, 8);
    }
}

TEST_F(Journey, ButtonsBannerResultBoxAndStripLeaveTheLabel) {
    w.HoverChart(w.fm.Image6, 8);
    const TBitmap label = Strip();
    for (const TImage* c :
         {&w.fm.Image8, &w.fm.Image9, &w.fm.Image10, &w.fm.Image11, &w.fm.Image12}) {
        w.Move(c->BoundsRect().Left + 3, c->BoundsRect().Top + 3);
        EXPECT_EQ(Strip(), label);
        EXPECT_EQ(w.fm.HoverIndex, 8);
    }
}

TEST_F(Journey, DigitLabelsOverwriteWithoutClearingOthersClearFirst) {
    w.HoverChart(w.fm.Image2, 9);
    w.HoverChart(w.fm.Image3, 1); // straight into the next column: the 9 stays
    TBitmap both = LabelStrip("9", 34);
    TCanvas c(both);
    c.Font.Color = clRed;
    c.TextOut(54 - c.TextWidth("1") / 2, 10, "1");
    EXPECT_EQ(Strip(), both);

    w.HoverChart(w.fm.Image5, 6); // "X 1000000", then a short one
    w.HoverChart(w.fm.Image5, 0);
    EXPECT_EQ(Strip(), LabelStrip("X 1", 94));
    w.HoverChart(w.fm.Image6, 8);
    w.HoverChart(w.fm.Image6, 1);
    EXPECT_EQ(Strip(), LabelStrip("\xB1 1%", 126));
}

// The third chart offers multipliers with four bands and digits with five: a digit written
// where a longer multiplier label stands leaves nothing of it (a pointer that jumps from
// the chart to the button and back, as warped pointers do, crosses nothing that clears).
TEST_F(Journey, ADigitOverALongerLabelAtItsPlaceClearsTheStrip) {
    w.Press(290, 40); // four bands
    w.Release(290, 40);
    w.HoverChart(w.fm.Image4, 5); // "X 100000"
    w.Move(290, 72);
    w.Press(290, 72); // five bands
    w.Release(290, 72);
    w.HoverChart(w.fm.Image4, 5);
    EXPECT_EQ(Strip(), LabelStrip("5", 74));
}

TEST_F(Journey, ClickPaintsTheBandAndUpdatesTheResult) {
    ExpectBands({Brown, Blue, Red, Orange, Brown});
    w.ClickChart(w.fm.Image2, 4);
    ExpectBands({Yellow, Blue, Red, Orange, Brown});
    ExpectResult("462K Ohm   \xB1 1%");
    EXPECT_EQ(Strip(), LabelStrip("4", 34)) << "a click leaves the label";

    w.ClickChart(w.fm.Image5, 10);
    ExpectResult("46.2 Ohm   \xB1 1%");
    w.ClickChart(w.fm.Image5, 11);
    ExpectBands({Yellow, Blue, Red, RGB(204, 204, 204), Brown});
    ExpectResult("4.62 Ohm   \xB1 1%");
}

TEST_F(Journey, GreyToleranceIsRepaintedByTheNextColour) {
    w.ClickChart(w.fm.Image6, 8);
    ExpectBands({Brown, Blue, Red, Orange, Grey});
    ExpectResult("162K Ohm   \xB1 0.05%");
    w.ClickChart(w.fm.Image6, 10);
    ExpectBands({Brown, Blue, Red, Orange, Gold});
    ExpectResult("162K Ohm   \xB1 5%");
}

TEST_F(Journey, RefusedColoursChangeNothing) {
    w.ClickChart(w.fm.Image6, 8);
    const struct {
        const TImage& chart;
        int row;
    } refused[] = {
        {w.fm.Image6, 3}, {w.fm.Image6, 9}, {w.fm.Image2, 0}, {w.fm.Image3, 10}, {w.fm.Image5, 8}};
    for (const auto& r : refused) {
        w.HoverChart(r.chart, r.row);
        const TBitmap before = w.fm.Client();
        const TResistor state = w.fm.Resistor;
        w.Press(Window::ChartX(r.chart), Window::ChartY(r.row));
        w.Release(Window::ChartX(r.chart), Window::ChartY(r.row));
        EXPECT_EQ(w.fm.Client(), before) << "row " << r.row;
        EXPECT_EQ(ResultLine(w.fm.Resistor), ResultLine(state));
    }
}

TEST_F(Journey, SameColourTwiceIsTheSameAsOnce) {
    w.ClickChart(w.fm.Image3, 0);
    const TBitmap once = w.fm.Client();
    w.ClickChart(w.fm.Image3, 0);
    EXPECT_EQ(w.fm.Client(), once);
    ExpectResult("102K Ohm   \xB1 1%");
}

TEST_F(Journey, ClickWithoutAMoveUsesTheLastRecordedIndex) {
    // At start the recorded index is 0: Black, accepted as the second digit.
    w.Press(Window::ChartX(w.fm.Image3), Window::ChartY(5));
    w.Release(Window::ChartX(w.fm.Image3), Window::ChartY(5));
    ExpectBands({Brown, Black, Red, Orange, Brown});
    ExpectResult("102K Ohm   \xB1 1%");

    w.HoverChart(w.fm.Image6, 2); // Red on the tolerance chart, then over the names
    w.Move(20, 100);
    w.Press(Window::ChartX(w.fm.Image4), Window::ChartY(9));
    w.Release(Window::ChartX(w.fm.Image4), Window::ChartY(9));
    ExpectBands({Brown, Black, Red, Orange, Brown}); // band 3 was red already
    EXPECT_EQ(w.fm.Resistor.Band3Value, 2);
    EXPECT_EQ(w.fm.HoverIndex, 2);
}

TEST_F(Journey, DragOutsideTheCapturedColumnFollowsItsRuleAndDoesNotClick) {
    const int x = Window::ChartX(w.fm.Image3);
    w.Press(x, Window::ChartY(4));
    w.Move(x, 80 - 5); // just above: y div 15 truncates to 0, a digit
    EXPECT_EQ(w.fm.HoverIndex, 0);
    EXPECT_EQ(Strip(), LabelStrip("0", 54));
    w.Move(x, 80 - 40); // further above: index -2, refused
    EXPECT_EQ(w.fm.HoverIndex, -2);
    EXPECT_EQ(Strip(), TBitmap(180, 25));
    w.Move(300, 80 + 200); // below and right, over the banner: still the captured column
    EXPECT_EQ(w.fm.HoverIndex, 13);
    w.Move(x + 100, 80 + 100); // over the buttons' column, row 6
    EXPECT_EQ(Strip(), LabelStrip("6", 54));
    w.Release(x + 100, 80 + 100);
    ExpectBands({Brown, Blue, Red, Orange, Brown});
    ExpectResult("162K Ohm   \xB1 1%");
    w.Move(5, 5);
    EXPECT_EQ(w.fm.HoverIndex, 6) << "after the release the bare window gets the move";
}

TEST_F(Journey, FourBandsAndBackStartFromPristinePictures) {
    w.ClickChart(w.fm.Image2, 4);
    w.ClickButton(w.fm.Image8);
    EXPECT_TRUE(w.fm.Resistor.FourBandMode);
    EXPECT_EQ(w.Shown(w.fm.Image1), DrawResistor(TLayout::FourBand));
    EXPECT_EQ(w.Shown(w.fm.Image4), DrawChart(TChart::Multiplier));
    EXPECT_EQ(w.Shown(w.fm.Image8), DrawModeButton(TLayout::FourBand, TButtonLook::Grey));
    EXPECT_EQ(w.Shown(w.fm.Image9), DrawModeButton(TLayout::FiveBand, TButtonLook::Coloured));
    EXPECT_TRUE(AllWhite(w.Shown(w.fm.Image5))) << "the multiplier column disappears";
    ExpectBands({Brown, Black, Red, Gold});
    ExpectResult("1K Ohm   \xB1 5%");

    w.ClickChart(w.fm.Image4, 10); // the third column now offers multipliers
    ExpectBands({Brown, Black, Gold, Gold});
    EXPECT_EQ(w.fm.Resistor.Band3Value, 0.1);
    ExpectResult("1 Ohm   \xB1 5%");
    w.HoverChart(w.fm.Image4, 3);
    EXPECT_EQ(Strip(), LabelStrip("X 1000", 74));
    w.HoverChart(w.fm.Image4, 8);
    EXPECT_EQ(Strip(), TBitmap(180, 25));
    w.Move(Window::ChartX(w.fm.Image5), Window::ChartY(3)); // hidden: the bare window
    EXPECT_EQ(w.fm.HoverIndex, 8);

    w.ClickButton(w.fm.Image9);
    EXPECT_FALSE(w.fm.Resistor.FourBandMode);
    EXPECT_EQ(w.Shown(w.fm.Image1), DrawResistor(TLayout::FiveBand));
    EXPECT_EQ(w.Shown(w.fm.Image4), DrawChart(TChart::Digit));
    EXPECT_EQ(w.Shown(w.fm.Image5), DrawChart(TChart::Multiplier));
    EXPECT_EQ(w.Shown(w.fm.Image8), DrawModeButton(TLayout::FourBand, TButtonLook::Coloured));
    EXPECT_EQ(w.Shown(w.fm.Image9), DrawModeButton(TLayout::FiveBand, TButtonLook::Grey));
    ExpectResult("162K Ohm   \xB1 1%");
}

TEST_F(Journey, ActiveLayoutButtonChangesNothing) {
    w.ClickChart(w.fm.Image2, 4);
    const TBitmap painted = w.fm.Client();
    w.ClickButton(w.fm.Image9);
    EXPECT_EQ(w.fm.Client(), painted);
    w.ClickButton(w.fm.Image8);
    w.ClickChart(w.fm.Image6, 2);
    const TBitmap fourPainted = w.fm.Client();
    w.ClickButton(w.fm.Image8);
    EXPECT_EQ(w.fm.Client(), fourPainted);
    ExpectResult("1K Ohm   \xB1 2%");
}

TEST_F(Journey, SwitchLeavesTheLabelAndTheIndex) {
    w.HoverChart(w.fm.Image6, 8);
    const TBitmap label = Strip();
    w.Press(290, 40);
    w.Release(290, 40);
    EXPECT_EQ(Strip(), label);
    EXPECT_EQ(w.fm.HoverIndex, 8);
}

} // namespace
