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

std::variant<TBandCode, TNoCode> Encode(const TDecimal& value, TCodeShape shape,
                                        const TTailColors& tail) {
    const int digitBands = DigitBands(shape.Layout);
    const int padding = digitBands - SignificantDigits(value);
    if (padding < 0)
        return TNoCode::TooManyDigits;
    const auto multiplier = MultiplierColor(value.Exponent - padding);
    if (const auto* why = std::get_if<TNoCode>(&multiplier))
        return *why;
    // The digits, widened to the digit bands.
    const std::string digits = std::to_string(value.Digits) + std::string(padding, '0');
    std::size_t next = 0;
    TBandCode code{shape.Layout, {}, shape.Tail};
    for (const TCodeRole& codeRole : RolesOf(shape)) {
        const auto* role = std::get_if<TBandRole>(&codeRole);
        if (!role)
            code.Colors.push_back(*tail.Coefficient);
        else if (IsDigitRole(*role))
            code.Colors.push_back(DigitColor(digits[next++]));
        else if (*role == TBandRole::Multiplier)
            code.Colors.push_back(std::get<int>(multiplier));
        else
            code.Colors.push_back(*tail.Tolerance);
    }
    return code;
}

std::optional<int> ToleranceColorOf(const TDecimal& percent) {
    for (int color = 0; color < CodeColorCount; ++color)
        if (MeaningOf(color).TolerancePercent == percent)
            return color;
    return std::nullopt;
}

std::optional<int> CoefficientColorOf(const TDecimal& ppm) {
    for (int color = 0; color < CodeColorCount; ++color)
        if (const auto own = MeaningOf(color).CoefficientPpm;
            own && MakeDecimal(static_cast<std::uint64_t>(*own), 0) == ppm)
            return color;
    return std::nullopt;
}

namespace {

TShapeEncoding EncodeShape(const TDecimal& value, TCodeShape shape, const TTailColors& tail) {
    const TDecimal tolerance =
        tail.Tolerance ? *MeaningOf(*tail.Tolerance).TolerancePercent : NoToleranceBandPercent;
    TShapeEncoding e{shape, Encode(value, shape, tail), tolerance, SeriesFitOf(value, tolerance),
                     std::nullopt};
    if (!e.Fit.InCalled && std::holds_alternative<TBandCode>(e.Code))
        e.Nearest = NearestInSeries(e.Fit.Called, value);
    return e;
}

} // namespace

int DefaultToleranceColor(TLayout layout) {
    return Index(*PristineBands(layout).back());
}

TEncoding EncodeValue(const TDecimal& value, const TCodeRequest& request) {
    TEncoding encoding{value, SeriesContaining(value), {}};
    const auto toleranceColor = [&](TLayout layout) {
        return request.TolerancePercent ? ToleranceColorOf(*request.TolerancePercent)
                                        : DefaultToleranceColor(layout);
    };
    if (request.TolerancePercent == NoToleranceBandPercent)
        encoding.Codes.push_back(EncodeShape(value, {TLayout::FourBand, TTail::NoTolerance}, {}));
    else if (request.CoefficientColor)
        encoding.Codes.push_back(
            EncodeShape(value, {TLayout::FiveBand, TTail::ToleranceAndCoefficient},
                        {toleranceColor(TLayout::FiveBand), request.CoefficientColor}));
    else
        for (TLayout layout : {TLayout::FourBand, TLayout::FiveBand})
            encoding.Codes.push_back(
                EncodeShape(value, {layout, TTail::Tolerance}, {toleranceColor(layout), {}}));
    return encoding;
}
