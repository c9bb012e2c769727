// Reading direction: which ends read as a code, and which reading is the likelier.
#include "bands/colornames.h"
#include "bands/direction.h"
#include "bands/encode.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TBandCode CodeOf(const std::string& names) {
    std::istringstream words(names);
    TBandCode code{TLayout::FiveBand, {}};
    for (std::string w; words >> w;)
        code.Colors.push_back(ColorIndexOfName(w).value());
    if (code.Colors.size() <= 4)
        code.Layout = TLayout::FourBand;
    if (code.Colors.size() == 3)
        code.Tail = TTail::NoTolerance;
    return code;
}

// "valid", or the refusal as "band:colour".
std::string SideText(const std::variant<TReading, TRefusal>& side) {
    if (std::holds_alternative<TReading>(side))
        return "valid";
    const TRefusal& r = std::get<TRefusal>(side);
    return std::to_string(r.Band) + ":" + std::string(CodeColorName(r.Color));
}

using enum TDirection;

TEST(Direction, ReadsEachEndAndWeighsTwoValidReadings) {
    const struct {
        const char* bands;
        const char* asGiven;
        const char* reversed;
        std::optional<TDirection> likelier;
    } cases[] = {
        // Gold and Silver only stand for a tolerance or a multiplier: one end is plain.
        {"Brown Black Red Gold", "valid", "1:Gold", {}},
        {"Gold Red Black Brown", "1:Gold", "valid", {}},
        {"Gold White White Gold", "1:Gold", "1:Gold", {}},
        {"Brown Black Gold Brown", "valid", "2:Gold", {}},
        {"Brown Black Black Gold Silver", "valid", "1:Silver", {}},
        // Only one value is in the series standard at its tolerance: 23K at 1 % is in
        // neither E96 nor E24, 120K at 2 % is in E24; 12K at 2 % is, 2.3K at 1 % is not.
        {"Red Orange Black Red Brown", "valid", "valid", Reversed},
        {"Brown Red Orange Red", "valid", "valid", AsGiven},
        // Both are, and both are everyday parts: the colours do not decide. 220 Ohm at 1 %
        // is an E24 value, which 1 % parts are sold in too; 10K at 2 % is in E24 as well.
        {"Red Red Black Black Brown", "valid", "valid", {}},
        // Nor does a tighter tolerance or a coarser series: 1K at 0.5 % against 511 Ohm at
        // 1 %, 1K (E3) against 110 Ohm (E24).
        {"Brown Black Brown Brown Green", "valid", "valid", {}},
        {"Brown Black Black Brown Brown", "valid", "valid", {}},
        {"Brown Black Brown Brown", "valid", "valid", {}},
        // The same code from both ends, and two readings nothing tells apart.
        {"Brown Red Red Brown", "valid", "valid", {}},
        {"Brown Brown Black Red", "valid", "valid", {}},
        // Black leads no code and, like White and Pink, is no tolerance; digits refuse
        // Gold and Pink; every colour multiplies.
        {"Brown Black Black White Black", "5:Black", "1:Black", {}},
        {"Brown Black Black Brown Pink", "5:Pink", "1:Pink", {}},
        {"Brown Gold Black Black Brown", "2:Gold", "valid", {}},
        {"Brown Red Pink Brown", "valid", "2:Pink", {}},
        // Purple to White multiply, and Orange and Yellow are tolerances. Values from 100M
        // on and tolerances below 0.1 % are rare: a 4.7K 1 % part reads as 1.1G at 0.02 %
        // from the other end, in its series E192, and 560 Ohm at 1 % as 100M at 0.5 %; 10
        // Ohm at 0.05 % from the other end is 30 Ohm at 1 %.
        {"Yellow Purple Black Brown Brown", "valid", "valid", AsGiven},
        {"Green Blue Black Black Brown", "valid", "valid", AsGiven},
        {"Brown Black Black Blue Green", "valid", "valid", Reversed},
        {"Brown Black Black Orange", "valid", "valid", Reversed},
        {"Brown Black Purple Gold", "valid", "1:Gold", {}},
        // One rare fact against another does not decide: 1K at 0.05 % is in E192, 32 Ohm
        // at 1 % in no series of 1 %, though in E192. Two against one do: 160 Ohm at 0.01 %
        // against 800M at 1 %, in no series at all, and 100M at 20 % against 700 Ohm.
        {"Brown Black Red Orange", "valid", "valid", {}},
        {"Brown Blue Black Black Grey", "valid", "valid", AsGiven},
        {"Brown Black Purple", "valid", "valid", AsGiven},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bands);
        const TDirectionCheck check = CheckDirection(CodeOf(c.bands));
        EXPECT_EQ(SideText(check.AsGiven), c.asGiven);
        EXPECT_EQ(SideText(check.Reversed), c.reversed);
        EXPECT_EQ(check.Likelier, c.likelier);
    }
}

// Common parts must not be pointed the wrong way: of the E24 values from 110 Ohm to 91M,
// no 1 % five-band code that also reads, otherwise, from the other end is called likelier
// reversed, and each whose other reading is of a rare tolerance or value is called likelier
// as given.
TEST(Direction, OnePercentPartsOfE24ValuesAreNeverLikelierReversed) {
    int readTwoWays = 0, decided = 0;
    for (int exponent = 1; exponent <= 6; ++exponent)
        for (int digits : SeriesValues(TSeries::E24)) {
            const TDecimal value = MakeDecimal(static_cast<std::uint64_t>(digits), exponent);
            if (value < MakeDecimal(110, 0))
                continue;
            const TBandCode code = std::get<TBandCode>(Encode(
                value, {TLayout::FiveBand, TTail::Tolerance}, {Index(TColorIndex::Brown), {}}));
            const TDirectionCheck check = CheckDirection(code);
            const auto* reversed = std::get_if<TReading>(&check.Reversed);
            if (!reversed || reversed->Code == code)
                continue;
            ++readTwoWays;
            EXPECT_NE(check.Likelier, Reversed) << PlainText(value);
            if (reversed->Tolerance < MakeDecimal(1, -1) || reversed->Value >= MakeDecimal(1, 8)) {
                EXPECT_EQ(check.Likelier, AsGiven) << PlainText(value);
                ++decided;
            }
        }
    // With multipliers up to White and tolerances from Brown to Grey, many read so, and
    // about half of them read from the other end as a rare part.
    EXPECT_EQ(readTwoWays, 133);
    EXPECT_EQ(decided, 72);
}

// The verdict does not depend on the end the bands are given from: of every code of three
// to five bands that reads from both ends, the bands reversed name the same reading, for
// the same reasons. (Six bands are weighed alike; their 4.8 million codes take long.)
TEST(Direction, EitherEndGivesTheSameVerdict) {
    for (TCodeShape shape : CodeShapes) {
        if (shape.Tail == TTail::ToleranceAndCoefficient)
            continue;
        const std::size_t bands = BandCount(shape);
        std::vector<int> colors(bands, 0);
        for (;;) {
            const TBandCode code{shape.Layout, colors, shape.Tail};
            const TDirectionCheck check = CheckDirection(code);
            const TDirectionCheck back = CheckDirection(::Reversed(code));
            if (check.Likelier) {
                ASSERT_EQ(back.Likelier, *check.Likelier == AsGiven ? Reversed : AsGiven);
                ASSERT_EQ(back.Because, check.Because);
                ASSERT_EQ(back.Despite, check.Despite);
                ASSERT_FALSE(check.Because.empty());
            } else {
                ASSERT_FALSE(back.Likelier);
            }
            std::size_t i = 0;
            while (i < bands && ++colors[i] == CodeColorCount)
                colors[i++] = 0;
            if (i == bands)
                break;
        }
    }
}

TEST(Direction, ReversedReadingHoldsTheBandsInItsOrder) {
    const TDirectionCheck check = CheckDirection(CodeOf("Gold Red Black Brown"));
    const TReading& r = std::get<TReading>(check.Reversed);
    EXPECT_EQ(r.Code, CodeOf("Brown Black Red Gold"));
    EXPECT_EQ(r.Value, MakeDecimal(1, 3));
    EXPECT_EQ(r.Tolerance, MakeDecimal(5, 0));
}

TEST(Direction, ToleranceRangeIsExact) {
    const TReading r = std::get<TReading>(ReadCode(CodeOf("Brown Purple Black Orange Grey")));
    const TRange range = ToleranceRange(r);
    EXPECT_EQ(range.Low, MakeDecimal(169983, 0)); // 170K less 0.01 %
    EXPECT_EQ(range.High, MakeDecimal(170017, 0));
}

} // namespace
