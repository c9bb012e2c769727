#include "window/photoplacement.h"

#include "bands/codetable.h"
#include "bands/texts.h"
#include "model/signs.h"

#include <optional>

namespace {

constexpr int kGold = Index(TColorIndex::Gold), kSilver = Index(TColorIndex::Silver);

// The multiplier's power of ten a colour stands for; none for one that is no multiplier.
std::optional<int> PowerOf(int color) {
    if (color == kGold)
        return -1;
    if (color == kSilver)
        return -2;
    if (color >= 0 && color <= Index(TColorIndex::White))
        return color;
    return std::nullopt;
}

// The colour that stands for a power of ten, as the code has it.
int ColorOfPower(int power) {
    return power == -1 ? kGold : power == -2 ? kSilver : power;
}

std::string Name(int color) {
    return std::string(ColorName[static_cast<std::size_t>(color)]);
}

// The digits and the multiplier of a value written with `count` digits: one more digit
// is a zero that the multiplier takes back, one fewer needs a last digit of zero.
std::optional<std::vector<int>> Rewritten(std::vector<int> digits, int power, std::size_t count) {
    while (digits.size() < count) {
        digits.push_back(0);
        --power;
    }
    while (digits.size() > count) {
        if (digits.back() != 0)
            return std::nullopt;
        digits.pop_back();
        ++power;
    }
    if (power < -2 || power > Index(TColorIndex::White))
        return std::nullopt;
    digits.push_back(ColorOfPower(power));
    return digits;
}

// Digits and multiplier into the layout's positions, when its charts offer them.
std::optional<TBands> InLayout(const std::vector<int>& code, TLayout layout) {
    TBands bands{};
    const std::size_t count = layout == TLayout::FourBand ? 3 : 4;
    if (code.size() != count)
        return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) {
        const int position = static_cast<int>(i) + 1;
        const auto role = RoleOfPosition(position, layout);
        if (!role || !Accepts(*role, code[i]))
            return std::nullopt;
        bands[i] = static_cast<TColorIndex>(code[i]);
    }
    return bands;
}

// ": 100 ppm/K", or nothing for a colour that is no coefficient.
std::string PpmText(int color) {
    const auto ppm = MeaningOf(color).CoefficientPpm;
    return ppm ? ": " + CoefficientText(*ppm) : "";
}

TPhotoPlacement Refused(std::string why) {
    return {false, TLayout::FiveBand, {}, std::move(why)};
}

} // namespace

TPhotoPlacement PlacePhotoBands(const std::vector<int>& colors, TLayout now) {
    const std::size_t count = colors.size();
    if (count < 3 || count > 6)
        return Refused("the window shows no part of " + std::to_string(count) + " bands");
    // Three bands: two digits and the multiplier; more: the tolerance comes after the
    // multiplier, and a sixth band is the temperature coefficient.
    const std::size_t digitCount = count <= 4 ? 2 : 3;
    const std::vector<int> digits(colors.begin(),
                                  colors.begin() + static_cast<std::ptrdiff_t>(digitCount));
    const int multiplier = colors[digitCount];
    const bool toleranceBand = count > 3;
    const int tolerance = toleranceBand ? colors[digitCount + 1] : -1;
    const auto power = PowerOf(multiplier);
    if (!power)
        return Refused("no code has a " + Name(multiplier) + " multiplier");
    if (toleranceBand && !Accepts(TBandRole::Tolerance, tolerance))
        return Refused("this window's tolerances have no " + Name(tolerance));
    // The window's chart is an older one, which reads some tolerance bands otherwise.
    if (const auto older = toleranceBand ? OlderChartTolerance(tolerance) : std::nullopt)
        return Refused("a " + Name(tolerance) + " tolerance band is " +
                       PercentText(*MeaningOf(tolerance).TolerancePercent) +
                       ", which this window reads as " + PercentText(*older));
    // A four- or five-band part in its own layout; the others in the window's when they fit.
    const TLayout own = digitCount == 2 ? TLayout::FourBand : TLayout::FiveBand;
    const TLayout other = own == TLayout::FourBand ? TLayout::FiveBand : TLayout::FourBand;
    const bool asRead = count == 4 || count == 5;
    for (const TLayout layout :
         asRead ? std::vector{own} : std::vector{now, now == own ? other : own}) {
        const std::size_t digitsThere = layout == TLayout::FourBand ? 2 : 3;
        const auto code = Rewritten(digits, *power, digitsThere);
        if (!code)
            continue;
        auto bands = InLayout(*code, layout);
        if (!bands)
            continue;
        TPhotoPlacement placed{true, layout, *bands, {}};
        if (toleranceBand)
            placed.Bands[4] = static_cast<TColorIndex>(tolerance);
        else
            placed.Note = "no tolerance band: " + std::string{PlusMinusSign} + " 20%";
        if (count == 6)
            placed.Note = "the sixth band, " + Name(colors[5]) +
                          ", is its temperature coefficient" + PpmText(colors[5]);
        return placed;
    }
    if (!Accepts(TBandRole::Multiplier, multiplier))
        return Refused("this window's multipliers have no " + Name(multiplier));
    return Refused("this window's charts cannot show its value");
}
