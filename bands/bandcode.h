#pragma once
// A band code as read from one end of a resistor, and what it reads as: its value, its
// tolerance and the range it allows, and the temperature coefficient of a six-band code.
#include "bands/codetable.h"
#include "bands/decimal.h"
#include "model/colorcode.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

// The bands that follow a code's digits and multiplier.
enum class TTail {
    Tolerance,               // four and five bands
    NoTolerance,             // three bands: two digits and a multiplier, NoToleranceBandPercent
    ToleranceAndCoefficient, // six bands: five, then a temperature coefficient band
};

// The tolerance of a code without a tolerance band, in percent.
constexpr TDecimal NoToleranceBandPercent{2, 1};

struct TBandCode {
    TLayout Layout;
    std::vector<int> Colors; // code colours (bands/codetable.h), in reading order
    TTail Tail = TTail::Tolerance;
    bool operator==(const TBandCode&) const = default;
};

// The codes of three to six bands, fewest bands first.
struct TCodeShape {
    TLayout Layout;
    TTail Tail;
};
constexpr std::array<TCodeShape, 4> CodeShapes{{
    {TLayout::FourBand, TTail::NoTolerance},
    {TLayout::FourBand, TTail::Tolerance},
    {TLayout::FiveBand, TTail::Tolerance},
    {TLayout::FiveBand, TTail::ToleranceAndCoefficient},
}};

// The number of bands of a code: 3 for four-band digits without a tolerance band, 6 for
// five-band ones with a temperature coefficient band.
std::size_t BandCount(TCodeShape shape);

// The one band of a zero-ohm link.
constexpr int ZeroOhmColor = Index(TColorIndex::Black);

// The band positions of the layout that carry a band, in reading order: 1, 2, 3 and 5 for
// four bands, 1 to 5 for five.
std::vector<int> PositionsOf(TLayout layout);

// Whether the role is one of the digits.
bool IsDigitRole(TBandRole role);

// The same bands read from the other end.
TBandCode Reversed(TBandCode code);

// The sixth band of a six-band code, which no band of the window plays.
struct TCoefficientBand {
    bool operator==(const TCoefficientBand&) const = default;
};

// What a band of a code stands for.
using TCodeRole = std::variant<TBandRole, TCoefficientBand>;

// What each band of a code of that shape stands for, in reading order.
std::vector<TCodeRole> RolesOf(TCodeShape shape);

// The first band, counted from 1 in reading order, whose role does not take its colour.
struct TRefusal {
    int Band;
    TCodeRole Role;
    int Color;
};

struct TReading {
    TBandCode Code;
    TDecimal Value;                    // in ohms
    TDecimal Tolerance;                // in percent; NoToleranceBandPercent for three bands
    std::optional<int> CoefficientPpm; // per kelvin, for six bands
};

// Whether a role takes a code colour.
bool Takes(const TCodeRole& role, int color);

// The colour of the code's tolerance band; none for three bands.
std::optional<int> ToleranceBandColor(const TBandCode& code);

// The code's reading, or its first refusing band. The code has BandCount colours.
std::variant<TReading, TRefusal> ReadCode(const TBandCode& code);

// The values the tolerance allows, from value less the tolerance to value plus it.
struct TRange {
    TDecimal Low, High;
};
TRange ToleranceRange(const TReading& reading);
