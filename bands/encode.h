#pragma once
// The band codes that give a value exactly, in either layout.
#include "bands/bandcode.h"
#include "bands/series.h"

#include <optional>

#include <variant>

// Why a layout has no code for a value.
enum class TNoCode {
    TooManyDigits, // more significant digits than the layout has digit bands
    TooSmall,      // below what the smallest multiplier gives
    TooLarge,      // above what the largest multiplier gives
};

// The layout's code for a value above 0 with the given tolerance colour, which the
// tolerance role takes.
std::variant<TBandCode, TNoCode> Encode(const TDecimal& value, TLayout layout, int toleranceColor);

// The number of digit bands of a layout: 2 for four bands, 3 for five.
int DigitBands(TLayout layout);

// The least value any layout has a code for: 0.01 Ohm, Brown Black Pink.
TDecimal LeastCodedValue();

// What a value gives in one layout: its code or why none, and how the value stands in the
// series standard at the tolerance, with the nearest values of those series when the
// layout has a code for the value but they do not hold it.
struct TLayoutEncoding {
    TLayout Layout;
    int ToleranceColor;
    std::variant<TBandCode, TNoCode> Code;
    TDecimal Tolerance; // percent
    TSeriesFit Fit;
    std::optional<TNeighbours> Nearest;
};

struct TEncoding {
    TDecimal Value;
    std::vector<TSeries> Containing;
    TLayoutEncoding Four, Five;
};

// Both layouts' codes for a value above 0, each with the given tolerance colour, or by
// default with the tolerance of the window's resistor of that layout (5 % and 1 %).
TEncoding EncodeValue(const TDecimal& value, std::optional<int> toleranceColor);

// The tolerance colour of the layout's fresh resistor in the window: Gold (5 %) for four
// bands, Brown (1 %) for five.
int DefaultToleranceColor(TLayout layout);

// The colour whose tolerance is `percent` (5, 0.25), if the tolerance role has one.
std::optional<int> ToleranceColorOf(const TDecimal& percent);
