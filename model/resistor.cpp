// The resistor state, its defaults, band selections, value and result line.
#include "model/resistor.h"

#include "model/colorcode.h"
#include "model/formatresistance.h"
#include "model/signs.h"

namespace {

TResistor DefaultsOf(TLayout layout) {
    TResistor r{};
    r.FourBandMode = layout == TLayout::FourBand;
    const TBands& bands = PristineBands(layout);
    for (int position = 1; position <= 5; ++position)
        if (const auto band = bands[position - 1])
            ApplySelection(r, position, Index(*band));
    return r;
}

} // namespace

TResistor StartupDefaults() {
    return FiveBandDefaults();
}

TResistor FourBandDefaults() {
    return DefaultsOf(TLayout::FourBand);
}

TResistor FiveBandDefaults() {
    return DefaultsOf(TLayout::FiveBand);
}

void ApplySelection(TResistor& r, int position, int index) {
    const auto role = RoleOfPosition(position, LayoutOf(r));
    if (!role)
        return;
    switch (*role) {
    case TBandRole::FirstDigit:
        r.Band1Value = index;
        break;
    case TBandRole::SecondDigit:
        r.Band2Value = index;
        break;
    case TBandRole::ThirdDigit:
        r.Band3Value = index;
        break;
    case TBandRole::Multiplier:
        (r.FourBandMode ? r.Band3Value : r.MultiplierValue) = MultiplierFactor(index);
        break;
    case TBandRole::Tolerance:
        r.ToleranceText = ToleranceTextOf(index);
        break;
    }
}

TBands BandsOf(const TResistor& r) {
    TBands bands{};
    for (int position = 1; position <= 5; ++position) {
        const auto role = RoleOfPosition(position, LayoutOf(r));
        for (int index = 0; role && index < ColorCount; ++index) {
            if (!Accepts(*role, index))
                continue;
            TResistor chosen = r;
            ApplySelection(chosen, position, index);
            if (chosen == r) {
                bands[position - 1] = static_cast<TColorIndex>(index);
                break;
            }
        }
    }
    return bands;
}

// Computed in extended precision and rounded once to a double; for every band choice,
// plain double arithmetic gives the same texts.
double Value(const TResistor& r) {
    const long double b1 = r.Band1Value, b2 = r.Band2Value, b3 = r.Band3Value;
    if (r.FourBandMode)
        return static_cast<double>((b1 * 10 + b2) * b3);
    return static_cast<double>((b1 * 100 + b2 * 10 + b3) * r.MultiplierValue);
}

std::string ResultLine(const TResistor& r) {
    return FormatResistance(Value(r)) + " Ohm   " + PlusMinusSign + " " + r.ToleranceText + "%";
}
