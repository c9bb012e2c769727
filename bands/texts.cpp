#include "bands/texts.h"

#include "bands/everyday.h"
#include "model/formatresistance.h"
#include "model/signs.h"

#include <algorithm>
#include <array>
#include <cctype>

std::string_view RoleName(const TCodeRole& codeRole) {
    const auto* band = std::get_if<TBandRole>(&codeRole);
    if (!band)
        return "temperature coefficient";
    switch (*band) {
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

std::string_view CodeName(TCodeShape shape) {
    switch (shape.Tail) {
    case TTail::NoTolerance:
        return "three-band";
    case TTail::ToleranceAndCoefficient:
        return "six-band";
    case TTail::Tolerance:
        break;
    }
    return LayoutName(shape.Layout);
}

std::vector<std::string> ColorNames(const std::vector<int>& colors) {
    std::vector<std::string> names;
    names.reserve(colors.size());
    for (int c : colors)
        names.emplace_back(CodeColorName(c));
    return names;
}

std::vector<std::string> AcceptedColors(const TCodeRole& role) {
    std::vector<int> colors;
    for (int c = 0; c < CodeColorCount; ++c)
        if (Takes(role, c))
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

std::string ResultText(const TDecimal& value, const TDecimal& tolerance) {
    return FormatResistance(ToDouble(value)) + " Ohm   " + PercentText(tolerance);
}

std::string RangeText(const TRange& range) {
    return OhmText(range.Low) + " " + Ellipsis + " " + OhmText(range.High);
}

std::string CalledText(const TSeriesFit& fit, const TDecimal& tolerance) {
    std::vector<TSeries> holding, lacking;
    for (TSeries s : fit.Called)
        (std::ranges::find(fit.Containing, s) != fit.Containing.end() ? holding : lacking)
            .push_back(s);
    const std::string percent = " (" + PercentText(tolerance) + ") ";
    if (holding.empty() || lacking.empty())
        return Joined(SeriesNames(fit.Called), " or ") + percent +
               (holding.empty() ? "does not hold it" : "holds it");
    return Joined(SeriesNames(holding), " or ") + percent + "holds it; " +
           Joined(SeriesNames(lacking), " or ") + " does not";
}

namespace {

// What a reading holds when it holds the fact, said after "its".
std::string UsualFactText(TUsualFact fact) {
    switch (fact) {
    case TUsualFact::InSeries:
        return "value is in the series its tolerance calls for";
    case TUsualFact::InAnySeries:
        return "value is in any standard series";
    case TUsualFact::EverydayTolerance:
        return "tolerance is an everyday one (" + PercentText(TightestEverydayTolerance) +
               " or wider)";
    case TUsualFact::EverydayValue:
        return "value is an everyday one (below " + OhmText(LeastRareValue) + ")";
    }
    return "";
}

// "only its value is ... and only its tolerance is ...", with `whose` for "its". A value in
// the series its tolerance calls for is in a series at all: that goes without saying.
std::string OnlyText(std::string_view whose, const std::vector<TUsualFact>& facts) {
    const bool inCalled = std::ranges::find(facts, TUsualFact::InSeries) != facts.end();
    std::vector<std::string> items;
    for (TUsualFact f : facts)
        if (!(inCalled && f == TUsualFact::InAnySeries))
            items.push_back("only " + std::string(whose) + " " + UsualFactText(f));
    return Joined(items, " and ");
}

} // namespace

std::string LikelierBecauseText(const TDirectionCheck& check) {
    std::string text = OnlyText("its", check.Because);
    if (!check.Despite.empty())
        text += ", though " + OnlyText("the other's", check.Despite);
    return text;
}

std::string_view UsualFactKey(TUsualFact fact) {
    switch (fact) {
    case TUsualFact::InSeries:
        return "tolerance series";
    case TUsualFact::InAnySeries:
        return "any series";
    case TUsualFact::EverydayTolerance:
        return "everyday tolerance";
    case TUsualFact::EverydayValue:
        return "everyday value";
    }
    return "";
}

std::string UndecidedText(TTail tail) {
    return std::string("neither, the colours do not decide; on the part, ") +
           (tail == TTail::NoTolerance ? ""
                                       : "the tolerance band stands apart from the others and ") +
           "the first band is nearer its end";
}

std::string CoefficientText(int ppmPerKelvin) {
    return std::to_string(ppmPerKelvin) + " ppm/K";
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
    constexpr std::array<TScale, 4> scales{{{12, "T"}, {9, "G"}, {6, "M"}, {3, "K"}}};
    for (const TScale& s : scales)
        if (value >= MakeDecimal(1, s.Exponent))
            return PlainText(MakeDecimal(value.Digits, value.Exponent - s.Exponent)) + s.Suffix +
                   " Ohm";
    return PlainText(value) + " Ohm";
}

std::string RefusalText(const TRefusal& refusal) {
    return "band " + std::to_string(refusal.Band) + " (" + std::string(RoleName(refusal.Role)) +
           ") does not take " + std::string(CodeColorName(refusal.Color)) + "; it takes " +
           Joined(AcceptedColors(refusal.Role), ", ");
}

std::string ShortRefusalText(const TRefusal& refusal) {
    return std::string(CodeColorName(refusal.Color)) + " is no " +
           std::string(RoleName(refusal.Role));
}

std::string_view MarkingFormName(TMarkingForm form) {
    switch (form) {
    case TMarkingForm::ThreeDigits:
        return "three digits";
    case TMarkingForm::FourDigits:
        return "four digits";
    case TMarkingForm::Eia96:
        return "EIA-96";
    case TMarkingForm::ZeroOhm:
        return "zero-ohm link";
    }
    return "";
}

namespace {

std::string ZerosText(int count) {
    if (count == 0)
        return "no zeros";
    return std::to_string(count) + (count == 1 ? " zero" : " zeros");
}

} // namespace

std::string MarkingKindText(std::string_view marking, const TMarkingReading& reading) {
    switch (reading.Form) {
    case TMarkingForm::ThreeDigits:
    case TMarkingForm::FourDigits:
        if (marking.find_first_of("Rr") != std::string_view::npos)
            return std::string(reading.Form == TMarkingForm::ThreeDigits ? "three" : "four") +
                   " characters, R as the decimal point";
        return std::string(MarkingFormName(reading.Form)) + ", " +
               std::string(marking.substr(0, marking.size() - 1)) + " and " +
               ZerosText(marking.back() - '0');
    case TMarkingForm::Eia96: {
        const int exponent = *Eia96LetterExponent(marking[2]);
        return "EIA-96, " + std::string(marking.substr(0, 2)) + " is " +
               PlainText(MakeDecimal(reading.Value.Digits, reading.Value.Exponent - exponent)) +
               " and " +
               std::string(
                   1, static_cast<char>(std::toupper(static_cast<unsigned char>(marking[2])))) +
               " multiplies by " + PlainText(MakeDecimal(1, exponent)) + "; a " +
               PlainText(Eia96Tolerance) + "% part";
    }
    case TMarkingForm::ZeroOhm:
        break;
    }
    return std::string(MarkingFormName(reading.Form));
}

std::string MarkingValueLine(const TMarkingReading& reading) {
    if (reading.Form != TMarkingForm::Eia96)
        return OhmText(reading.Value);
    return OhmText(reading.Value) + "   " + PercentText(Eia96Tolerance);
}

std::string MarkingValuesText(const std::vector<TMarkingReading>& readings) {
    std::vector<std::string> values;
    values.reserve(readings.size());
    for (const TMarkingReading& r : readings)
        values.push_back(OhmText(r.Value));
    return Joined(values, " or ");
}

std::string_view MilliNoteText() {
    return "m is milli, M is mega";
}
