#include "bands/encode.h"

#include "bands/valuetext.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

int LowestMultiplierExponent() {
    std::optional<int> lowest;
    for (int color = 0; color < ColorCount; ++color)
        if (Accepts(TBandRole::Multiplier, color))
            lowest =
                std::min(lowest.value_or(MultiplierExponent(color)), MultiplierExponent(color));
    return *lowest;
}

// The multiplier colour for ten to the power `exponent`, or why there is none.
std::variant<int, TNoCode> MultiplierColor(int exponent) {
    for (int color = 0; color < ColorCount; ++color)
        if (Accepts(TBandRole::Multiplier, color) && MultiplierExponent(color) == exponent)
            return color;
    return exponent < LowestMultiplierExponent() ? TNoCode::TooSmall : TNoCode::TooLarge;
}

} // namespace

int DigitBands(TLayout layout) {
    int count = 0;
    for (int p : PositionsOf(layout))
        count += IsDigitRole(*RoleOfPosition(p, layout)) ? 1 : 0;
    return count;
}

TDecimal LeastCodedValue() {
    const int fewestDigits = std::min(DigitBands(TLayout::FourBand), DigitBands(TLayout::FiveBand));
    return MakeDecimal(1, fewestDigits - 1 + LowestMultiplierExponent());
}

std::variant<TBandCode, TNoCode> Encode(const TDecimal& value, TLayout layout, int toleranceColor) {
    const int digitBands = DigitBands(layout);
    const int padding = digitBands - SignificantDigits(value);
    if (padding < 0)
        return TNoCode::TooManyDigits;
    const auto multiplier = MultiplierColor(value.Exponent - padding);
    if (const auto* why = std::get_if<TNoCode>(&multiplier))
        return *why;
    // The digits, widened to the digit bands; a digit band's colour index is its digit.
    const std::string digits = std::to_string(value.Digits) + std::string(padding, '0');
    std::size_t next = 0;
    TBandCode code{layout, {}};
    for (int p : PositionsOf(layout)) {
        const TBandRole role = *RoleOfPosition(p, layout);
        if (IsDigitRole(role))
            code.Colors.push_back(digits[next++] - '0');
        else
            code.Colors.push_back(role == TBandRole::Multiplier ? std::get<int>(multiplier)
                                                                : toleranceColor);
    }
    return code;
}

std::optional<int> ToleranceColorOf(const TDecimal& percent) {
    for (int color = 0; color < ColorCount; ++color)
        if (Accepts(TBandRole::Tolerance, color) && ReadDecimal(ToleranceTextOf(color)) == percent)
            return color;
    return std::nullopt;
}

namespace {

TLayoutEncoding EncodeLayout(const TDecimal& value, TLayout layout, int toleranceColor) {
    const TDecimal tolerance = *ReadDecimal(ToleranceTextOf(toleranceColor));
    const TSeriesFit fit = SeriesFitOf(value, tolerance);
    TLayoutEncoding e{layout,      toleranceColor, Encode(value, layout, toleranceColor),
                      tolerance,   fit.Called,     fit.InCalled,
                      std::nullopt};
    if (!e.InCalled && std::holds_alternative<TBandCode>(e.Code))
        e.Nearest = NearestInSeries(e.Called, value);
    return e;
}

} // namespace

int DefaultToleranceColor(TLayout layout) {
    return Index(*PristineBands(layout).back());
}

TEncoding EncodeValue(const TDecimal& value, std::optional<int> toleranceColor) {
    return {value, SeriesContaining(value),
            EncodeLayout(value, TLayout::FourBand,
                         toleranceColor.value_or(DefaultToleranceColor(TLayout::FourBand))),
            EncodeLayout(value, TLayout::FiveBand,
                         toleranceColor.value_or(DefaultToleranceColor(TLayout::FiveBand)))};
}
