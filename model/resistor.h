#pragma once
// The resistor being shown: its layout, the value of each band and the tolerance, the
// resistance they make and the line the result box shows.
#include "model/colorcode.h"

#include <string>

// A resistor made without values is the one shown at start-up.
struct TResistor {
    bool FourBandMode = false;       // four-band layout: two digits, multiplier, tolerance
    double Band1Value = 1;           // first digit
    double Band2Value = 6;           // second digit
    double Band3Value = 2;           // five-band: third digit; four-band: the multiplier factor
    double MultiplierValue = 1000;   // five-band multiplier factor; not read in four-band mode
    std::string ToleranceText = "1"; // tolerance in percent, without sign: "1", "0.5", ...
    bool operator==(const TResistor&) const = default;
};

// The layout that FourBandMode names.
constexpr TLayout LayoutOf(const TResistor& r) {
    return r.FourBandMode ? TLayout::FourBand : TLayout::FiveBand;
}

// Each set holds the layout's PristineBands, as the resistor picture loaded at the same
// moment shows them; start-up is the five-band set.
TResistor StartupDefaults();
TResistor FourBandDefaults();
TResistor FiveBandDefaults();

// Records colour index `index` for band position 1..5 in the current layout. The caller
// has checked that the position's role accepts the index; a position without a role in
// this layout changes nothing.
void ApplySelection(TResistor& r, int position, int index);

// The colour of each band position, index = position - 1, that the selections made the
// resistor's values from; none for a position without a role in the layout. Every
// accepted colour gives its role a value of its own, so the values name the colours.
TBands BandsOf(const TResistor& r);

// The resistance in ohms.
double Value(const TResistor& r);

// The resistance text, " Ohm   ", the plus-minus sign, a blank, the tolerance and "%",
// in Windows-1252: "162K Ohm   \xB1 1%".
std::string ResultLine(const TResistor& r);
