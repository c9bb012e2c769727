#include "bands/codetable.h"

#include "bands/valuetext.h"

#include <array>

namespace {

constexpr TDecimal Percent(std::uint64_t digits, int exponent) {
    return {digits, exponent};
}

// By colour: digit, multiplier exponent, tolerance in percent, temperature coefficient.
const std::array<TColorMeaning, CodeColorCount> Meanings{{
    {0, 0, std::nullopt, 250},                       // Black
    {1, 1, Percent(1, 0), 100},                      // Brown
    {2, 2, Percent(2, 0), 50},                       // Red
    {3, 3, Percent(5, -2), 15},                      // Orange
    {4, 4, Percent(2, -2), 25},                      // Yellow
    {5, 5, Percent(5, -1), 20},                      // Green
    {6, 6, Percent(25, -2), 10},                     // Blue
    {7, 7, Percent(1, -1), 5},                       // Purple
    {8, 8, Percent(1, -2), 1},                       // Grey
    {9, 9, std::nullopt, std::nullopt},              // White
    {std::nullopt, -1, Percent(5, 0), std::nullopt}, // Gold
    {std::nullopt, -2, Percent(1, 1), std::nullopt}, // Silver
    {std::nullopt, -3, std::nullopt, std::nullopt},  // Pink
}};

bool IsCodeColor(int color) {
    return 0 <= color && color < CodeColorCount;
}

// The window's tolerance of a colour, where its chart has one.
std::optional<TDecimal> WindowTolerance(int color) {
    if (color >= ColorCount || !Accepts(TBandRole::Tolerance, color))
        return std::nullopt;
    return ReadDecimal(ToleranceTextOf(color));
}

} // namespace

std::string_view CodeColorName(int color) {
    return color == PinkColor ? "Pink" : ColorName[static_cast<std::size_t>(color)];
}

const TColorMeaning& MeaningOf(int color) {
    return Meanings[static_cast<std::size_t>(color)];
}

bool TakesColor(TBandRole role, int color) {
    if (!IsCodeColor(color))
        return false;
    const TColorMeaning& m = MeaningOf(color);
    switch (role) {
    case TBandRole::FirstDigit:
        return m.Digit.has_value() && *m.Digit != 0;
    case TBandRole::SecondDigit:
    case TBandRole::ThirdDigit:
        return m.Digit.has_value();
    case TBandRole::Multiplier:
        return m.MultiplierExponent.has_value();
    case TBandRole::Tolerance:
        return m.TolerancePercent.has_value();
    }
    return false;
}

std::optional<TDecimal> OlderChartTolerance(int color) {
    const auto older = IsCodeColor(color) ? WindowTolerance(color) : std::nullopt;
    if (!older || older == MeaningOf(color).TolerancePercent)
        return std::nullopt;
    return older;
}

std::optional<int> OlderChartToleranceColor(const TDecimal& percent, int color) {
    for (int c = 0; c < ColorCount; ++c)
        if (c != color && WindowTolerance(c) == percent)
            return c;
    return std::nullopt;
}
