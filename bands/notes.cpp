#include "bands/notes.h"

#include "bands/direction.h"
#include "bands/encode.h"
#include "bands/texts.h"

namespace {

// Parts of 5 % and wider carry two figures, parts of 2 % and tighter three: two figures at
// TwoUnusualFrom or tighter, and three at ThreeUnusualFrom or wider, are unusual.
constexpr TDecimal TwoUnusualFrom{2, 0};
constexpr TDecimal ThreeUnusualFrom{5, 0};

std::string_view FiguresWord(int figures) {
    return figures == 2 ? "two" : "three";
}

// "two figures are unusual at \xB1 1%: parts as tight carry three"
std::optional<std::string> FiguresNote(const TBandCode& code, const TDecimal& tolerance) {
    if (code.Tail == TTail::NoTolerance)
        return std::nullopt;
    const int figures = DigitBands(code.Layout);
    const bool tight = figures == 2 && tolerance <= TwoUnusualFrom;
    const bool loose = figures == 3 && tolerance >= ThreeUnusualFrom;
    if (!tight && !loose)
        return std::nullopt;
    return std::string(FiguresWord(figures)) + " figures are unusual at " + PercentText(tolerance) +
           ": parts as " + (tight ? "tight" : "loose") + " carry " +
           std::string(FiguresWord(tight ? 3 : 2));
}

constexpr std::string_view OlderCharts = "older charts, the window's among them, ";

} // namespace

std::vector<std::string> CodeNotes(const TReading& reading) {
    const TBandCode& code = reading.Code;
    const TDecimal& tolerance = reading.Tolerance;
    std::vector<std::string> notes;
    if (auto figures = FiguresNote(code, tolerance))
        notes.push_back(std::move(*figures));
    const auto color = ToleranceBandColor(code);
    if (!color)
        return notes;
    if (const auto older = OlderChartTolerance(*color))
        notes.push_back(std::string(OlderCharts) + "read " + std::string(CodeColorName(*color)) +
                        " as " + PercentText(*older));
    if (const auto older = OlderChartToleranceColor(tolerance, *color))
        notes.push_back(std::string(OlderCharts) + "mark " + PercentText(tolerance) + " with " +
                        std::string(CodeColorName(*older)));
    return notes;
}

std::vector<std::string> WrittenCodeNotes(const TReading& reading) {
    std::vector<std::string> notes = CodeNotes(reading);
    const TDirectionCheck check = CheckDirection(reading.Code);
    if (check.Likelier == TDirection::Reversed) {
        const TReading& other = std::get<TReading>(check.Reversed);
        notes.push_back("read from the other end these bands are " + OhmText(other.Value) + " " +
                        PercentText(other.Tolerance) + ", the likelier reading; on the part, " +
                        (reading.Code.Tail == TTail::NoTolerance
                             ? "the first band is nearer its end"
                             : "the tolerance band stands apart"));
    }
    return notes;
}
