#include "bands/texts.h"

#include "model/signs.h"

#include <array>

std::string_view RoleName(TBandRole role) {
    switch (role) {
    case TBandRole::FirstDigit:
        return "first digit";
    case TBandRole::SecondDigit:
        return "second digit";
    case TBandRole::ThirdDigit:
        return "third digit";
    case TBandRole::Multiplier:
        return "multiplier";
    case TBandRole::Tolerance:
        return "tolerance";
    }
    return "";
}

std::string_view LayoutName(TLayout layout) {
    return layout == TLayout::FourBand ? "four-band" : "five-band";
}

std::vector<std::string> ColorNames(const std::vector<int>& colors) {
    std::vector<std::string> names;
    names.reserve(colors.size());
    for (int c : colors)
        names.emplace_back(ColorName[c]);
    return names;
}

std::vector<std::string> AcceptedColors(TBandRole role) {
    std::vector<int> colors;
    for (int c = 0; c < ColorCount; ++c)
        if (Accepts(role, c))
            colors.push_back(c);
    return ColorNames(colors);
}

std::vector<std::string> SeriesNames(const std::vector<TSeries>& series) {
    std::vector<std::string> names;
    names.reserve(series.size());
    for (TSeries s : series)
        names.emplace_back(SeriesName(s));
    return names;
}

std::string Joined(const std::vector<std::string>& words, std::string_view between) {
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : std::string(between)) + w;
    return out;
}

std::string PercentText(const TDecimal& tolerance) {
    return std::string{PlusMinusSign} + " " + PlainText(tolerance) + "%";
}

std::string RangeText(const TRange& range) {
    return OhmText(range.Low) + " " + Ellipsis + " " + OhmText(range.High);
}

std::string CalledText(const std::vector<TSeries>& called, const TDecimal& tolerance, bool in) {
    return Joined(SeriesNames(called), " or ") + " (" + PercentText(tolerance) + ") " +
           (in ? "holds it" : "does not hold it");
}

std::string_view LikelierBecauseText() {
    return "only its value is in the series its tolerance calls for";
}

std::string_view LikelierBecauseKey() {
    return "tolerance series";
}

std::string_view UndecidedText() {
    return "neither, the colours do not decide; on the part, the tolerance band stands apart "
           "from the others and the first band is nearer its end";
}

std::string_view DirectionName(TDirection d) {
    return d == TDirection::AsGiven ? "as given" : "reversed";
}

std::string NoCodeText(TNoCode why) {
    switch (why) {
    case TNoCode::TooManyDigits:
        return "too many significant digits";
    case TNoCode::TooSmall:
        return "too small";
    case TNoCode::TooLarge:
        return "too large";
    }
    return "";
}

std::string OhmText(const TDecimal& value) {
    struct TScale {
        int Exponent;
        const char* Suffix;
    };
    constexpr std::array<TScale, 3> scales{{{9, "G"}, {6, "M"}, {3, "K"}}};
    for (const TScale& s : scales)
        if (value >= MakeDecimal(1, s.Exponent))
            return PlainText(MakeDecimal(value.Digits, value.Exponent - s.Exponent)) + s.Suffix +
                   " Ohm";
    return PlainText(value) + " Ohm";
}

std::string RefusalText(const TRefusal& refusal) {
    return "band " + std::to_string(refusal.Band) + " (" + std::string(RoleName(refusal.Role)) +
           ") does not take " + std::string(ColorName[refusal.Color]) + "; it takes " +
           Joined(AcceptedColors(refusal.Role), ", ");
}

std::string ShortRefusalText(const TRefusal& refusal) {
    return std::string(ColorName[refusal.Color]) + " is no " + std::string(RoleName(refusal.Role));
}
