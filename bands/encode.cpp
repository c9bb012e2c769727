#include "bands/encode.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

int LowestMultiplierExponent() {
    std::optional<int> lowest;
    for (int color = 0; color < CodeColorCount; ++color)
        if (const auto exponent = MeaningOf(color).MultiplierExponent)
            lowest = std::min(lowest.value_or(*exponent), *exponent);
    return *lowest;
}

// The multiplier colour for ten to the power `exponent`, or why there is none.
std::variant<int, TNoCode> MultiplierColor(int exponent) {
    for (int color = 0; color < CodeColorCount; ++color)
        if (MeaningOf(color).MultiplierExponent == exponent)
            return color;
    return exponent < LowestMultiplierExponent() ? TNoCode::TooSmall : TNoCode::TooLarge;
}

// The colour of a digit.
int DigitColor(char digit) {
    for (int color = 0; color < CodeColorCount; ++color)
        if (MeaningOf(color).Digit == digit - '0')
            return color;
    return -1;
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
    // The digits, widened to the digit bands.
    const std::string digits = std::to_string(value.Digits) + std::string(padding, '0');
    std::size_t next = 0;
    TBandCode code{layout, {}};
    for (int p : PositionsOf(layout)) {
        const TBandRole role = *RoleOfPosition(p, layout);
        if (IsDigitRole(role))
            code.Colors.push_back(DigitColor(digits[next++]));
        else
            code.Colors.push_back(role == TBandRole::Multiplier ? std::get<int>(multiplier)
                                                                : toleranceColor);
    }
    return code;
}

std::optional<int> ToleranceColorOf(const TDecimal& percent) {
    for (int color = 0; color < CodeColorCount; ++color)
        if (MeaningOf(color).TolerancePercent == percent)
            return color;
    return std::nullopt;
}

namespace {

TLayoutEncoding EncodeLayout(const TDecimal& value, TLayout layout, int toleranceColor) {
    const TDecimal tolerance = *MeaningOf(toleranceColor).TolerancePercent;
    TLayoutEncoding e{layout,
                      toleranceColor,
                      Encode(value, layout, toleranceColor),
                      tolerance,
                      SeriesFitOf(value, tolerance),
                      std::nullopt};
    if (!e.Fit.InCalled && std::holds_alternative<TBandCode>(e.Code))
        e.Nearest = NearestInSeries(e.Fit.Called, value);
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
