#include "bands/bandcode.h"

#include "bands/coefficient.h"
#include "bands/valuetext.h"

#include <algorithm>

namespace {

// The window's band positions that a code's bands play, in reading order: its layout's,
// without the tolerance band for three bands. A six-band code's last band has none.
std::vector<int> WindowPositions(TCodeShape shape) {
    std::vector<int> positions = PositionsOf(shape.Layout);
    if (shape.Tail == TTail::NoTolerance)
        std::erase_if(positions, [&](int p) {
            return RoleOfPosition(p, shape.Layout) == TBandRole::Tolerance;
        });
    return positions;
}

} // namespace

std::vector<int> PositionsOf(TLayout layout) {
    std::vector<int> positions;
    for (int p = 1; p <= static_cast<int>(std::tuple_size_v<TBands>); ++p)
        if (RoleOfPosition(p, layout))
            positions.push_back(p);
    return positions;
}

std::size_t BandCount(TCodeShape shape) {
    return WindowPositions(shape).size() + (shape.Tail == TTail::ToleranceAndCoefficient ? 1 : 0);
}

bool IsDigitRole(TBandRole role) {
    return role == TBandRole::FirstDigit || role == TBandRole::SecondDigit ||
           role == TBandRole::ThirdDigit;
}

int MultiplierExponent(int color) {
    // A single factor is the double nearest to its power of ten, which prints as just that.
    return ExactDecimal(MultiplierFactor(color)).Exponent;
}

TBandCode Reversed(TBandCode code) {
    std::ranges::reverse(code.Colors);
    return code;
}

bool Takes(const TCodeRole& role, int color) {
    if (const auto* band = std::get_if<TBandRole>(&role))
        return Accepts(*band, color);
    return CoefficientOf(color).has_value();
}

std::variant<TReading, TRefusal> ReadCode(const TBandCode& code) {
    TResistor r = code.Layout == TLayout::FourBand ? FourBandDefaults() : FiveBandDefaults();
    if (code.Tail == TTail::NoTolerance)
        r.ToleranceText = NoToleranceBandPercent;
    std::uint64_t digits = 0;
    int exponent = 0;
    const std::vector<int> positions = WindowPositions({code.Layout, code.Tail});
    for (std::size_t band = 0; band < positions.size(); ++band) {
        const TBandRole role = *RoleOfPosition(positions[band], code.Layout);
        const int color = code.Colors.at(band);
        if (!Accepts(role, color))
            return TRefusal{static_cast<int>(band) + 1, role, color};
        ApplySelection(r, positions[band], color);
        if (IsDigitRole(role))
            digits = digits * 10 + static_cast<std::uint64_t>(color);
        else if (role == TBandRole::Multiplier)
            exponent = MultiplierExponent(color);
    }
    std::optional<int> coefficient;
    if (code.Tail == TTail::ToleranceAndCoefficient) {
        const int color = code.Colors.at(positions.size());
        coefficient = CoefficientOf(color);
        if (!coefficient)
            return TRefusal{static_cast<int>(positions.size()) + 1, TCoefficientBand{}, color};
    }
    // The value from the bands themselves: the resistor's double product may lie an ulp
    // off the decimal (Brown, Red, Gold gives 1.2000000000000002). The tolerance text is a
    // decimal as it stands.
    return TReading{code, r, MakeDecimal(digits, exponent), *ReadDecimal(r.ToleranceText),
                    coefficient};
}

TRange ToleranceRange(const TReading& reading) {
    const TDecimal hundred = MakeDecimal(100, 0);
    const TDecimal hundredth = MakeDecimal(1, -2);
    const auto scaled = [&](const TDecimal& factor) {
        return Multiply(Multiply(reading.Value, factor), hundredth);
    };
    return {scaled(Subtract(hundred, reading.Tolerance)), scaled(Add(hundred, reading.Tolerance))};
}
