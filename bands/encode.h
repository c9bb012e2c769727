#pragma once
// The band codes that give a value exactly, in every count of bands.
#include "bands/bandcode.h"
#include "bands/series.h"

#include <optional>
#include <variant>
#include <vector>

// Why a code shape has no code for a value.
enum class TNoCode {
    TooManyDigits, // more significant digits than the shape has digit bands
    TooSmall,      // below what the smallest multiplier gives
    TooLarge,      // above what the largest multiplier gives
};

// The colours of the bands after a code's digits and multiplier: the tolerance band's,
// none for three bands, and the temperature coefficient band's, for six.
struct TTailColors {
    std::optional<int> Tolerance;
    std::optional<int> Coefficient;
};

// The shape's code for a value above 0 with the given tail colours, which the tolerance
// and coefficient roles take, one for each such band of the shape.
std::variant<TBandCode, TNoCode> Encode(const TDecimal& value, TCodeShape shape,
                                        const TTailColors& tail);

// The number of digit bands of a layout: 2 for four bands, 3 for five.
int DigitBands(TLayout layout);

// The least value any layout has a code for: 0.01 Ohm, Brown Black Pink.
TDecimal LeastCodedValue();

// What a value gives in one shape: its code or why none, and how the value stands in the
// series standard at the tolerance, with the nearest values of those series when the
// shape has a code for the value but they do not hold it.
struct TShapeEncoding {
    TCodeShape Shape;
    std::variant<TBandCode, TNoCode> Code;
    TDecimal Tolerance; // percent
    TSeriesFit Fit;
    std::optional<TNeighbours> Nearest;
};

// The codes asked for: a tolerance in percent, NoToleranceBandPercent for three bands, or
// by default that of the window's fresh resistor of each layout; and a temperature
// coefficient colour, for six bands.
struct TCodeRequest {
    std::optional<TDecimal> TolerancePercent;
    std::optional<int> CoefficientColor;
};

struct TEncoding {
    TDecimal Value;
    std::vector<TSeries> Containing;
    // Four and five bands; three bands alone without a tolerance band; six bands alone with
    // a temperature coefficient.
    std::vector<TShapeEncoding> Codes;
};

// The codes asked for of a value above 0. Three bands take no coefficient.
TEncoding EncodeValue(const TDecimal& value, const TCodeRequest& request);

// The tolerance colour of the layout's fresh resistor in the window: Gold (5 %) for four
// bands, Brown (1 %) for five.
int DefaultToleranceColor(TLayout layout);

// The colour whose tolerance is `percent` (5, 0.25), if the tolerance role has one.
std::optional<int> ToleranceColorOf(const TDecimal& percent);

// The colour whose temperature coefficient is `ppm` per kelvin, if the coefficient band has one.
std::optional<int> CoefficientColorOf(const TDecimal& ppm);
