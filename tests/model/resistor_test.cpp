#include "model/resistor.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Colour indices, as the charts offer them.
enum : int { Black, Brown, Red, Orange, Yellow, Green, Blue, Purple, Grey, White, Gold, Silver };

void ExpectState(const TResistor& r, bool fourBand, double b1, double b2, double b3,
                 const std::string& tolerance) {
    EXPECT_EQ(r.FourBandMode, fourBand);
    EXPECT_EQ(r.Band1Value, b1);
    EXPECT_EQ(r.Band2Value, b2);
    EXPECT_EQ(r.Band3Value, b3);
    EXPECT_EQ(r.ToleranceText, tolerance);
}

TEST(Resistor, DefaultsMatchTheFreshPictures) {
    struct Row {
        const char* name;
        TResistor actual;
        bool fourBand;
        double b1, b2, b3;
        std::string tolerance;
    };
    const Row rows[] = {
        {"start-up", StartupDefaults(), false, 1, 6, 2, "1"},
        {"made without values", TResistor{}, false, 1, 6, 2, "1"},
        {"five bands", FiveBandDefaults(), false, 1, 6, 2, "1"},
        {"four bands", FourBandDefaults(), true, 1, 0, 100, "5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ExpectState(r.actual, r.fourBand, r.b1, r.b2, r.b3, r.tolerance);
        if (!r.fourBand) {
            EXPECT_EQ(r.actual.MultiplierValue, 1000);
        }
    }
}

TEST(Resistor, StartupResultLine) {
    EXPECT_EQ(ResultLine(StartupDefaults()), "162K Ohm   \xB1 1%");
}

struct SelectionCase {
    const char* name;
    TResistor start;
    std::vector<std::pair<int, int>> selections; // band position, colour index
    double value;
    std::string line;
};

TEST(Resistor, SelectionsGiveValueAndLine) {
    const SelectionCase cases[] = {
        {"start-up", StartupDefaults(), {}, 162000, "162K Ohm   \xB1 1%"},
        {"four-band defaults", FourBandDefaults(), {}, 1000, "1K Ohm   \xB1 5%"},
        {"first digit yellow", StartupDefaults(), {{1, Yellow}}, 462000, "462K Ohm   \xB1 1%"},
        {"grey tolerance", StartupDefaults(), {{5, Grey}}, 162000, "162K Ohm   \xB1 0.05%"},
        {"gold multiplier", StartupDefaults(), {{4, Gold}}, 16.2, "16.2 Ohm   \xB1 1%"},
        {"silver multiplier", StartupDefaults(), {{4, Silver}}, 1.62, "1.62 Ohm   \xB1 1%"},
        {"ten ohms",
         StartupDefaults(),
         {{1, Brown}, {2, Black}, {3, Black}, {4, Gold}, {5, Brown}},
         10,
         "10 Ohm   \xB1 1%"},
        {"largest five-band",
         StartupDefaults(),
         {{1, White}, {2, White}, {3, White}, {4, Blue}},
         999000000,
         "999M Ohm   \xB1 1%"},
        {"47K four-band",
         FourBandDefaults(),
         {{1, Yellow}, {2, Purple}, {3, Orange}, {5, Gold}},
         47000,
         "47K Ohm   \xB1 5%"},
        {"smallest four-band",
         FourBandDefaults(),
         {{1, Brown}, {2, Black}, {3, Silver}},
         0.1,
         "0.1 Ohm   \xB1 5%"},
        {"largest four-band",
         FourBandDefaults(),
         {{1, White}, {2, White}, {3, Blue}, {5, Silver}},
         99000000,
         "99M Ohm   \xB1 10%"},
        {"four-band gold multiplier", FourBandDefaults(), {{3, Gold}}, 1, "1 Ohm   \xB1 5%"},
        {"same colour twice",
         StartupDefaults(),
         {{2, Red}, {2, Red}},
         122000,
         "122K Ohm   \xB1 1%"},
        {"later choice wins",
         StartupDefaults(),
         {{5, Red}, {5, Blue}},
         162000,
         "162K Ohm   \xB1 0.25%"},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TResistor r = c.start;
        for (auto [position, index] : c.selections)
            ApplySelection(r, position, index);
        EXPECT_DOUBLE_EQ(Value(r), c.value);
        EXPECT_EQ(ResultLine(r), c.line);
    }
}

// The third position holds the multiplier factor in the four-band layout; the five-band
// multiplier field is not read there.
TEST(Resistor, FourBandIgnoresTheFiveBandMultiplier) {
    TResistor r = FourBandDefaults();
    ApplySelection(r, 3, Orange);
    EXPECT_EQ(r.Band3Value, 1000);
    r.MultiplierValue = 0.01;
    EXPECT_EQ(Value(r), 10000);
}

TEST(Resistor, PositionWithoutRoleChangesNothing) {
    const std::pair<TResistor, int> rows[] = {
        {FourBandDefaults(), 4}, {StartupDefaults(), 0}, {StartupDefaults(), 6}};
    for (const auto& [start, position] : rows) {
        SCOPED_TRACE(position);
        TResistor r = start;
        ApplySelection(r, position, Brown);
        ExpectState(r, start.FourBandMode, start.Band1Value, start.Band2Value, start.Band3Value,
                    start.ToleranceText);
        EXPECT_EQ(r.MultiplierValue, start.MultiplierValue);
    }
}

} // namespace

namespace {

// Each accepted colour of each band, chosen on a fresh resistor, is read back as that
// colour, and the other bands keep their fresh colours.
TEST(Resistor, BandsOfNamesEveryChosenColour) {
    for (TLayout layout : {TLayout::FiveBand, TLayout::FourBand}) {
        const TResistor fresh =
            layout == TLayout::FourBand ? FourBandDefaults() : FiveBandDefaults();
        EXPECT_EQ(BandsOf(fresh), PristineBands(layout));
        for (int position = 1; position <= 5; ++position) {
            const auto role = RoleOfPosition(position, layout);
            for (int index = 0; role && index < ColorCount; ++index) {
                if (!Accepts(*role, index))
                    continue;
                TResistor r = fresh;
                ApplySelection(r, position, index);
                TBands expected = PristineBands(layout);
                expected[position - 1] = static_cast<TColorIndex>(index);
                EXPECT_EQ(BandsOf(r), expected) << "position " << position << " index " << index;
            }
        }
    }
}

} // namespace
