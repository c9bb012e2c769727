#include "bands/bandcode.h"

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
    return RolesOf(shape).size();
}

bool IsDigitRole(TBandRole role) {
    return role == TBandRole::FirstDigit || role == TBandRole::SecondDigit ||
           role == TBandRole::ThirdDigit;
}

std::vector<TCodeRole> RolesOf(TCodeShape shape) {
    std::vector<TCodeRole> roles;
    for (int p : WindowPositions(shape))
        roles.emplace_back(*RoleOfPosition(p, shape.Layout));
    if (shape.Tail == TTail::ToleranceAndCoefficient)
        roles.emplace_back(TCoefficientBand{});
    return roles;
}

TBandCode Reversed(TBandCode code) {
    std::ranges::reverse(code.Colors);
    return code;
}

bool Takes(const TCodeRole& role, int color) {
    if (const auto* band = std::get_if<TBandRole>(&role))
        return TakesColor(*band, color);
    return 0 <= color && color < CodeColorCount && MeaningOf(color).CoefficientPpm.has_value();
}

std::optional<int> ToleranceBandColor(const TBandCode& code) {
    const std::vector<TCodeRole> roles = RolesOf({code.Layout, code.Tail});
    const auto tolerance = std::ranges::find(roles, TCodeRole{TBandRole::Tolerance});
    if (tolerance == roles.end())
        return std::nullopt;
    return code.Colors.at(static_cast<std::size_t>(tolerance - roles.begin()));
}

std::variant<TReading, TRefusal> ReadCode(const TBandCode& code) {
    TReading reading{code, {}, NoToleranceBandPercent, std::nullopt};
    std::uint64_t digits = 0;
    int exponent = 0;
    const std::vector<TCodeRole> roles = RolesOf({code.Layout, code.Tail});
    for (std::size_t band = 0; band < roles.size(); ++band) {
        const int color = code.Colors.at(band);
        if (!Takes(roles[band], color))
            return TRefusal{static_cast<int>(band) + 1, roles[band], color};
        const TColorMeaning& meaning = MeaningOf(color);
        const auto* role = std::get_if<TBandRole>(&roles[band]);
        if (!role)
            reading.CoefficientPpm = meaning.CoefficientPpm;
        else if (IsDigitRole(*role))
            digits = digits * 10 + static_cast<std::uint64_t>(*meaning.Digit);
        else if (*role == TBandRole::Multiplier)
            exponent = *meaning.MultiplierExponent;
        else
            reading.Tolerance = *meaning.TolerancePercent;
    }
    reading.Value = MakeDecimal(digits, exponent);
    return reading;
}

TRange ToleranceRange(const TReading& reading) {
    const TDecimal hundred = MakeDecimal(100, 0);
    const TDecimal hundredth = MakeDecimal(1, -2);
    const auto scaled = [&](const TDecimal& factor) {
        return Multiply(Multiply(reading.Value, factor), hundredth);
    };
    return {scaled(Subtract(hundred, reading.Tolerance)), scaled(Add(hundred, reading.Tolerance))};
}
