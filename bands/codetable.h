#pragma once
// The colour code as ohmerly-bands reads and writes it, after IEC 60062:2016: the window's
// twelve colours, counted as the window counts them, and Pink, each with what it means as a
// digit, a multiplier, a tolerance and a temperature coefficient. The window keeps the
// older chart it was drawn with (model/colorcode.h); the companion says where that chart
// reads a band otherwise.
#include "bands/decimal.h"
#include "model/colorcode.h"

#include <optional>
#include <string_view>

// The colours of a code: 0 (Black) to 11 (Silver) as the window's colour indices, then Pink.
constexpr int PinkColor = ColorCount;
constexpr int CodeColorCount = ColorCount + 1;

// "Black" ... "Silver" as the window spells them, then "Pink".
std::string_view CodeColorName(int color);

// What a colour means in each kind of band; none where it plays no such band.
struct TColorMeaning {
    std::optional<int> Digit;
    std::optional<int> MultiplierExponent; // the multiplier is ten to this power
    std::optional<TDecimal> TolerancePercent;
    std::optional<int> CoefficientPpm; // temperature coefficient, per kelvin
};

// The meaning of a colour 0 to CodeColorCount - 1.
const TColorMeaning& MeaningOf(int color);

// Whether a band role takes the colour, any int asked: a digit band every colour with a
// digit but the first digit Black, the multiplier and the tolerance every colour with one.
bool TakesColor(TBandRole role, int color);

// The tolerance in percent that older charts, the window's among them, give a tolerance
// band of this colour where it differs from the colour's own: 0.05 for Grey.
std::optional<TDecimal> OlderChartTolerance(int color);

// The colour that older charts give a tolerance where it is not this one's: Grey for the
// 0.05 % of Orange.
std::optional<int> OlderChartToleranceColor(const TDecimal& percent, int color);
